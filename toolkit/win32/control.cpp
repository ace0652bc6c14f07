/*
 * Position, size, enabled state, font and focus of a TControl, read from or written to its native
 * window. The window is the only store for bounds and enabled state; the font is kept in font_ as
 * well as passed to the window.
 */
#include "toolkit/control.h"

#include "toolkit/shared/platform.h"
#include "toolkit/shared/tab_chain.h"
#include "toolkit/win32/native_control.h"
#include "toolkit/win32/wide.h"

namespace toolkit {

namespace internal {

void PlaceNative(const TControl& control, int left, int top, int width, int height) {
  // Width and height become right and bottom: left 10, top 20, width 100, height 30 gives {10, 20,
  // 110, 50}.
  NativeOf(control).SetBounds({left, top, left + width, top + height});
}

}  // namespace internal

int TControl::Left() const {
  return internal::NativeOf(*this).Bounds().left;
}

int TControl::Top() const {
  return internal::NativeOf(*this).Bounds().top;
}

int TControl::Width() const {
  return internal::NativeOf(*this).Bounds().right - internal::NativeOf(*this).Bounds().left;
}

int TControl::Height() const {
  return internal::NativeOf(*this).Bounds().bottom - internal::NativeOf(*this).Bounds().top;
}

bool TControl::Enabled() const {
  return IsWindowEnabled(internal::HwndOf(*this)) != 0;
}

void TControl::SetEnabled(bool enabled) {
  HWND hwnd = internal::HwndOf(*this);
  if (!enabled) {
    // No control keeps the focus: the window holds it itself, and the next Tab starts again
    // at the first control.
    HWND focus = GetFocus();
    // The focus may sit in a descendant, as when a panel is disabled while one of its children has
    // the focus.
    if (focus != nullptr && (focus == hwnd || IsChild(hwnd, focus))) {
      ::SetFocus(GetAncestor(hwnd, GA_ROOT));
    }
  }
  // The focus is moved away before disabling, while the focused window is still enabled.
  EnableWindow(hwnd, enabled ? TRUE : FALSE);
  // Sent after EnableWindow, so readers asking at once read the new state.
  internal::NotifyAccessibleEvent(hwnd, EVENT_OBJECT_STATECHANGE);
}

void TControl::SetFont(const TFont& font) {
  font_ = font;
  // font_ is updated before the native window and FontChanged runs last, so subclasses reading
  // Font() there see the new font.
  internal::NativeOf(*this).SetFont(font);
  FontChanged();
}

bool TControl::Focused() const {
  return GetFocus() == internal::HwndOf(*this);
}

void TControl::SetFocus() {
  // When the control cannot take the focus, the call quietly does nothing.
  if (internal::CanTakeFocus(*this)) {
    ::SetFocus(internal::HwndOf(*this));
  }
}

void TControl::SetAccessibleName(const std::string& name) {
  internal::NativeOf(*this).SetAccessibleName(internal::Widen(name));
}

void TControl::SetAccessibleDescription(const std::string& description) {
  internal::NativeOf(*this).SetAccessibleDescription(internal::Widen(description));
}

}  // namespace toolkit
