/*
 * Paint fills the whole client area with Background(). When there is a caption, it then draws it
 * as a single line from the top-left corner, transparently, with the control's font handle, and in
 * the disabled colour while the window is disabled. DT_NOPREFIX draws every "&" literally.
 */
#include "toolkit/win32/label_window.h"

#include "toolkit/win32/look.h"

namespace toolkit::internal {

LabelWindow::LabelWindow(HWND parent)
    : DrawnWindow(L"ToolkitLabel", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, parent,
                  AccessibleRole::kStaticText) {}

void LabelWindow::Paint(HDC dc) {
  RECT client;
  GetClientRect(Hwnd(), &client);
  Fill(dc, client, Background());
  const std::wstring& caption = Caption();
  if (!caption.empty()) {
    HGDIOBJ old_font = SelectObject(dc, FontHandle());
    SetTextColor(dc, IsWindowEnabled(Hwnd()) ? ToColorRef(Font().color) : kDisabledText);
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &client,
              DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    // Puts the DC's previous font back, so the DC is not left holding this label's HFONT.
    SelectObject(dc, old_font);
  }
}

}  // namespace toolkit::internal
