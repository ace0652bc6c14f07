/*
 * Turns mouse and key messages into clicks and a pressed look for a button the toolkit draws
 * itself. Three inputs can hold the button down: the mouse while it is captured, Space while it is
 * held, and nothing else. down_ shows the pressed look whenever either the mouse or Space still
 * holds it. Every path ends in Click, which fires only while the window is enabled and a handler
 * is set. Unhandled keys and messages go on to DrawnWindow.
 */
#include "toolkit/win32/button_window.h"

#include <windowsx.h>

#include "toolkit/control.h"
#include "toolkit/win32/look.h"

namespace toolkit::internal {

namespace {

bool IsRepeat(LPARAM lparam) {
  // Bit 30 of a key message's lParam is the previous key state. It is set on auto-repeat
  // key-downs.
  return (lparam & (1 << 30)) != 0;
}

// The high bit of GetKeyState means the key is down. Ctrl or Shift with Space or Return falls
// through to DrawnWindow instead of pressing the button.
bool ModifierDown() {
  return (GetKeyState(VK_CONTROL) & 0x8000) != 0 || (GetKeyState(VK_SHIFT) & 0x8000) != 0;
}

}  // namespace

ButtonWindow::ButtonWindow(HWND parent)
    : DrawnWindow(L"ToolkitButton", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, parent,
                  AccessibleRole::kPushButton) {}

AccessibleFacts ButtonWindow::Facts() const {
  AccessibleFacts facts = DrawnWindow::Facts();
  facts.focusable = true;
  return facts;
}

// Mouse coordinates are client-relative and can be negative while captured. GET_X_LPARAM
// sign-extends them, so a pointer left of the button tests outside.
bool ButtonWindow::PointerInside(LPARAM lparam) const {
  RECT client;
  GetClientRect(Hwnd(), &client);
  const POINT point{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
  return PtInRect(&client, point) != 0;
}

// Repaints only on a real change, so each mouse move over the button does not redraw it.
void ButtonWindow::SetDown(bool down) {
  if (down != down_) {
    down_ = down;
    Repaint();
  }
}

// Checked at click time, so a key-up or button-up that arrives after the control was disabled does
// nothing.
void ButtonWindow::Click() {
  if (IsWindowEnabled(Hwnd()) && on_click_) {
    on_click_();
  }
}

LRESULT ButtonWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_LBUTTONDOWN:
      // Focus goes through the owning control, whose SetFocus applies the toolkit's focus rules.
      if (Owner() != nullptr) {
        Owner()->SetFocus();
      }
      // Capture makes the matching WM_LBUTTONUP arrive here even when it is released outside the
      // button.
      SetCapture(Hwnd());
      mouse_tracking_ = true;
      SetDown(true);
      return 0;
    case WM_MOUSEMOVE:
      if (mouse_tracking_) {
        // The pressed look follows the pointer: it rises when dragged off and goes down again when
        // brought back.
        SetDown(PointerInside(lparam));
      }
      return 0;
    case WM_LBUTTONUP:
      if (mouse_tracking_) {
        mouse_tracking_ = false;
        ReleaseCapture();
        // Stays down if Space is still held, and Space's own key-up will click.
        SetDown(space_held_);
        if (PointerInside(lparam)) {
          Click();
        }
      }
      return 0;
    // Capture taken away ends the mouse press without a click.
    case WM_CAPTURECHANGED:
      mouse_tracking_ = false;
      SetDown(space_held_);
      return 0;
    case WM_KEYDOWN:
      if (wparam == VK_SPACE && !ModifierDown()) {
        // The space_held_ test covers repeat key-downs that lack bit 30.
        if (!IsRepeat(lparam) && !space_held_) {
          space_held_ = true;
          SetDown(true);
        }
        return 0;
      }
      // Return clicks on key-down, not on release. enter_held_ blocks further clicks until its
      // key-up.
      if (wparam == VK_RETURN && !ModifierDown()) {
        if (!IsRepeat(lparam) && !enter_held_) {
          enter_held_ = true;
          Click();
        }
        return 0;
      }
      break;
    case WM_KEYUP:
      if (wparam == VK_SPACE) {
        if (space_held_) {
          space_held_ = false;
          // Stays pressed if the mouse is still held on the button.
          SetDown(mouse_tracking_);
          Click();
        }
        return 0;
      }
      if (wparam == VK_RETURN) {
        enter_held_ = false;
        return 0;
      }
      break;
    // Repaints so the focus mark appears.
    case WM_SETFOCUS:
      Repaint();
      return 0;
    case WM_KILLFOCUS:
      // The key-up of a key held while the focus moves goes to another window.
      space_held_ = false;
      enter_held_ = false;
      // A mouse press still being tracked keeps the button down.
      SetDown(mouse_tracking_);
      Repaint();
      return 0;
    default:
      break;
  }
  return DrawnWindow::OnMessage(message, wparam, lparam);
}

void ButtonWindow::Paint(HDC dc) {
  RECT client;
  GetClientRect(Hwnd(), &client);
  const int line = Line();
  // The bevel shows raised or sunk from down_, then caption and focus mark are drawn over it.
  DrawBevel(dc, client, line, down_);
  const bool enabled = IsWindowEnabled(Hwnd()) != 0;
  // The same colour serves the caption and the focus mark.
  const COLORREF text = enabled ? ToColorRef(Font().color) : kDisabledText;
  HGDIOBJ old_font = SelectObject(dc, FontHandle());
  SetTextColor(dc, text);
  SetBkMode(dc, TRANSPARENT);
  RECT caption = Inset(client, 2, line);
  DrawTextW(dc, Caption().c_str(), static_cast<int>(Caption().size()), &caption,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  SelectObject(dc, old_font);
  // The focus mark is drawn only when the control is enabled and its own window holds the focus.
  if (enabled && GetFocus() == Hwnd()) {
    DrawFocusMark(dc, client, line, text);
  }
}

}  // namespace toolkit::internal
