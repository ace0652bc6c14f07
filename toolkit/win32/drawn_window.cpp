/*
 * The common base for toolkit-drawn controls: it keeps the caption, sends paint messages to the
 * subclass's Paint, and builds the accessible facts with its fixed role and the caption as the
 * fallback name.
 */
#include "toolkit/win32/drawn_window.h"

namespace toolkit::internal {

DrawnWindow::DrawnWindow(const wchar_t* class_name, DWORD style, HWND parent, AccessibleRole role)
    : role_(role) {
  Create(RegisterClassFor(class_name), style, 0, parent);
}

void DrawnWindow::SetCaption(const std::wstring& caption) {
  caption_ = caption;
  // The subclass hook runs first, then readers are told of the new name, then the control is
  // redrawn with it.
  CaptionChanged();
  NotifyAccessibleEvent(Hwnd(), EVENT_OBJECT_NAMECHANGE);
  Repaint();
}

AccessibleFacts DrawnWindow::Facts() const {
  AccessibleFacts facts = Win32Native::Facts();
  // A name set explicitly wins; SpokenCaption is used only when none was given.
  if (facts.name.empty()) {
    facts.name = SpokenCaption();
  }
  facts.role = role_;
  return facts;
}

LRESULT DrawnWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      Paint(BeginPaint(Hwnd(), &paint));
      EndPaint(Hwnd(), &paint);
      return 0;
    }
    case WM_PRINTCLIENT:
      // For WM_PRINTCLIENT the target DC comes in wparam and is painted without BeginPaint.
      Paint(reinterpret_cast<HDC>(wparam));
      return 0;
    case WM_ERASEBKGND:
      // Nonzero tells the system the background is erased, avoiding a flash before Paint.
      return 1;  // the paint covers it all
    case WM_ENABLE:
      Repaint();  // greyed or not
      return 0;
    default:
      return Win32Native::OnMessage(message, wparam, lparam);
  }
}

}  // namespace toolkit::internal
