/*
 * Wraps the system EDIT control with a frame drawn by the toolkit and text centred vertically.
 * WM_NCCALCSIZE shrinks the client area by a one-line frame and enough room above and below to
 * centre the current font's line, and PaintFrame fills that non-client area. shown_height_ and
 * shown_font_ together choose the font: a height above 0 uses a font made at that height,
 * otherwise the control's own font. UseHeight applies the font and forces the frame to be measured
 * again. Colours come from ControlColors, with one brush each for the enabled and disabled states.
 */
#include "toolkit/win32/edit_window.h"

#include <algorithm>

#include "toolkit/win32/look.h"

namespace toolkit::internal {

namespace {
// Room between the frame and the text on either side, and for the caret after the last
// character, in pixels at 96 dpi.
constexpr int kTextMargin = 2;
constexpr int kCaretWidth = 1;
}  // namespace

EditWindow::EditWindow(HWND parent) {
  Create(L"EDIT", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | ES_AUTOHSCROLL | ES_LEFT, 0, parent);
  // The largest limit there is; the default stops at 32767 characters.
  SendMessageW(Hwnd(), EM_SETLIMITTEXT, 0, 0);
  disabled_brush_ = CreateSolidBrush(kDisabledBase);
  // SetBase creates the first base brush; FontChanged applies the font and margins.
  SetBase(base_);
  FontChanged();
}

EditWindow::~EditWindow() {
  DeleteObject(base_brush_);
  DeleteObject(disabled_brush_);
  if (shown_font_ != nullptr) {
    DeleteObject(shown_font_);
  }
}

std::wstring EditWindow::Text() const {
  const int length = GetWindowTextLengthW(Hwnd());
  // One extra character for the terminator. The text is then cut to the count actually copied.
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const int copied = GetWindowTextW(Hwnd(), text.data(), length + 1);
  text.resize(static_cast<size_t>(std::max(copied, 0)));
  return text;
}

void EditWindow::SetText(const std::wstring& text, int height) {
  UseHeight(height);
  SetWindowTextW(Hwnd(), text.c_str());
  // Show the beginning of a long text, not its end.
  SendMessageW(Hwnd(), EM_SETSEL, 0, 0);
  SendMessageW(Hwnd(), EM_SCROLLCARET, 0, 0);
  NotifyAccessibleEvent(Hwnd(), EVENT_OBJECT_VALUECHANGE);
}

bool EditWindow::Fits(const std::wstring& text, int height) const {
  RECT client;
  GetClientRect(Hwnd(), &client);
  // At 96 dpi a client 200 pixels wide leaves 200 - 2*2 - 1 = 195 pixels for the text.
  const int available = client.right - 2 * Scale(kTextMargin) - Scale(kCaretWidth);
  HDC dc = GetDC(Hwnd());
  // A temporary font at the trial height, deleted right after measuring.
  HFONT font = MakeFont(Font(), Dpi(), height);
  HGDIOBJ old_font = SelectObject(dc, font);
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(dc, old_font);
  DeleteObject(font);
  ReleaseDC(Hwnd(), dc);
  return size.cx <= available;
}

void EditWindow::SetBase(COLORREF base) {
  base_ = base;
  // Null only on the first call from the constructor.
  if (base_brush_ != nullptr) {
    DeleteObject(base_brush_);
  }
  base_brush_ = CreateSolidBrush(base_);
  Repaint();
}

void EditWindow::FontChanged() {
  UseHeight(shown_height_);
}

void EditWindow::UseHeight(int height) {
  shown_height_ = height;
  HFONT font = FontHandle();
  if (shown_font_ != nullptr) {
    DeleteObject(shown_font_);
    shown_font_ = nullptr;
  }
  if (height > 0) {
    shown_font_ = MakeFont(Font(), Dpi(), height);
    font = shown_font_;
  }
  // TRUE in lParam has the control redraw with the new font.
  SendMessageW(Hwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  const int margin = Scale(kTextMargin);
  SendMessageW(Hwnd(), EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(margin, margin));
  // The frame's width and the centring depend on the font: have the non-client area measured
  // again.
  SetWindowPos(Hwnd(), nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

SIZE EditWindow::Margins(int height) const {
  HDC dc = GetDC(Hwnd());
  HGDIOBJ old_font = SelectObject(dc, shown_font_ != nullptr ? shown_font_ : FontHandle());
  TEXTMETRICW metrics;
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, old_font);
  ReleaseDC(Hwnd(), dc);
  const int line = Line();
  // Half the leftover height, but at least one line: height 30 with a 16-pixel font gives 7.
  const int top = std::max<int>(line, (height - metrics.tmHeight) / 2);
  return {line, top};
}

LRESULT EditWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_NCCALCSIZE: {
      // A frame of one line, and above and below the text as much room as centres it.
      auto* rect = reinterpret_cast<RECT*>(lparam);
      // With wparam nonzero, lparam points to NCCALCSIZE_PARAMS and its first rectangle is
      // adjusted; otherwise it is a plain RECT.
      if (wparam != 0) {
        rect = &reinterpret_cast<NCCALCSIZE_PARAMS*>(lparam)->rgrc[0];
      }
      const int height = rect->bottom - rect->top;
      const SIZE margins = Margins(height);
      // Capped at half the height, and right and bottom are clamped, so a very small window never
      // gets an inverted client rectangle.
      const int top = std::min<int>(margins.cy, std::max(0, height / 2));
      rect->left += margins.cx;
      rect->right = std::max(rect->left, rect->right - margins.cx);
      rect->top += top;
      rect->bottom = std::max(rect->top, rect->bottom - top);
      return 0;
    }
    case WM_NCPAINT:
      PaintFrame();
      return 0;
    case WM_NCHITTEST: {
      // A click on the frame or beside the text is a click into the field.
      const LRESULT hit = Default(message, wparam, lparam);
      return hit == HTNOWHERE || hit == HTBORDER ? HTCLIENT : hit;
    }
    case WM_ENABLE: {
      // The system's handling runs first, then the frame is repainted in the enabled or disabled
      // base.
      const LRESULT result = Default(message, wparam, lparam);
      PaintFrame();
      return result;
    }
    case WM_CHAR:
      // Return in a single-line field only beeps.
      if (wparam == L'\r' || wparam == L'\n') {
        return 0;
      }
      break;
    default:
      break;
  }
  return Win32Native::OnMessage(message, wparam, lparam);
}

void EditWindow::PaintFrame() {
  HDC dc = GetWindowDC(Hwnd());
  RECT window;
  GetWindowRect(Hwnd(), &window);
  const RECT whole{0, 0, window.right - window.left, window.bottom - window.top};
  RECT client;
  GetClientRect(Hwnd(), &client);
  POINT origin{0, 0};
  ClientToScreen(Hwnd(), &origin);
  const int dx = origin.x - window.left;
  const int dy = origin.y - window.top;
  // dx and dy are the client area's offset inside the window. Excluding it leaves only the frame
  // and margins to paint.
  ExcludeClipRect(dc, dx, dy, dx + client.right, dy + client.bottom);
  // The whole non-client area is filled, then the four edges get line-wide strips in the frame
  // colour.
  Fill(dc, whole, IsWindowEnabled(Hwnd()) ? base_ : kDisabledBase);
  const int line = Line();
  Fill(dc, {0, 0, whole.right, line}, kEditFrame);
  Fill(dc, {0, 0, line, whole.bottom}, kEditFrame);
  Fill(dc, {0, whole.bottom - line, whole.right, whole.bottom}, kEditFrame);
  Fill(dc, {whole.right - line, 0, whole.right, whole.bottom}, kEditFrame);
  ReleaseDC(Hwnd(), dc);
}

// Sets the DC's text and background colours and returns the brush for the background, grey when
// disabled.
LRESULT EditWindow::ControlColors(HDC dc) {
  if (!IsWindowEnabled(Hwnd())) {
    SetTextColor(dc, kDisabledText);
    SetBkColor(dc, kDisabledBase);
    return reinterpret_cast<LRESULT>(disabled_brush_);
  }
  SetTextColor(dc, ToColorRef(Font().color));
  SetBkColor(dc, base_);
  return reinterpret_cast<LRESULT>(base_brush_);
}

AccessibleFacts EditWindow::Facts() const {
  AccessibleFacts facts = Win32Native::Facts();
  facts.role = AccessibleRole::kText;
  // The value read out is the field's current text.
  facts.value = Text();
  facts.focusable = true;
  return facts;
}

}  // namespace toolkit::internal
