#include "toolkit/win32/group_box_window.h"

#include <algorithm>

#include "toolkit/win32/look.h"
#include "toolkit/win32/mnemonic.h"

namespace toolkit::internal {

namespace {
// No glyph is narrower than a sixteenth of a pixel: more UTF-16 units than that for each pixel
// of the width cannot show.
constexpr size_t kMaxUnitsPerPixel = 16;

// The caption without its mnemonic marks, as a screen reader says it.
std::wstring WithoutMarks(const std::wstring& caption) {
  std::wstring plain;
  plain.reserve(caption.size());
  for (size_t at = 0; at < caption.size(); ++at) {
    if (caption[at] == L'&' && at + 1 < caption.size()) {
      ++at;
    }
    plain.push_back(caption[at]);
  }
  return plain;
}
}  // namespace

GroupBoxWindow::GroupBoxWindow(HWND parent)
    : DrawnWindow(L"ToolkitGroupBox", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                  parent, AccessibleRole::kGrouping) {}

void GroupBoxWindow::CaptionChanged() {
  mnemonic_ = MnemonicOf(Caption());
}

std::wstring GroupBoxWindow::SpokenCaption() const {
  return WithoutMarks(Caption());
}

std::wstring GroupBoxWindow::ShownCaption(int width) const {
  const size_t limit = kMaxUnitsPerPixel * static_cast<size_t>(std::max(width, 1));
  if (Caption().size() <= limit) {
    return Caption();
  }
  size_t cut = limit;
  // Not between the halves of a surrogate pair.
  if (IS_HIGH_SURROGATE(Caption()[cut - 1])) {
    --cut;
  }
  return Caption().substr(0, cut);
}

void GroupBoxWindow::Paint(HDC dc) {
  RECT client;
  GetClientRect(Hwnd(), &client);
  const int line = Line();
  const int saved = SaveDC(dc);
  Fill(dc, client, Background());
  HGDIOBJ old_font = SelectObject(dc, FontHandle());
  TEXTMETRICW metrics;
  GetTextMetricsW(dc, &metrics);
  const std::wstring shown = ShownCaption(client.right);
  // The frame's top line runs through the middle of the caption's line.
  const int top = shown.empty() ? 0 : metrics.tmHeight / 2;
  RECT label{client.left + line, client.top, client.right, client.top + metrics.tmHeight};
  if (!shown.empty()) {
    RECT measured = label;
    DrawTextW(dc, shown.c_str(), static_cast<int>(shown.size()), &measured,
              DT_LEFT | DT_SINGLELINE | DT_CALCRECT);
    // The caption interrupts the frame, with a little room on either side.
    const int gap = 2 * line;
    ExcludeClipRect(dc, measured.left - gap, measured.top, measured.right + gap, measured.bottom);
  }
  DrawEtchedFrame(dc, {client.left, client.top + top, client.right, client.bottom}, line);
  RestoreDC(dc, saved);
  old_font = SelectObject(dc, FontHandle());
  if (!shown.empty()) {
    SetTextColor(dc, IsWindowEnabled(Hwnd()) ? ToColorRef(Font().color) : kDisabledText);
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, shown.c_str(), static_cast<int>(shown.size()), &label,
              DT_LEFT | DT_TOP | DT_SINGLELINE);
  }
  SelectObject(dc, old_font);
}

}  // namespace toolkit::internal
