// What the shared tab chain asks of the back-end.
#include <windows.h>

#include "toolkit/control.h"
#include "toolkit/shared/tab_chain.h"
#include "toolkit/win32/native_control.h"

namespace toolkit::internal {

bool AcceptsTabFocus(const TControl& control) {
  return NativeOf(control).TakesTabFocus();
}

bool CanTakeFocus(const TControl& control) {
  // Up to the form, whose own visibility does not count: a control can be given the focus
  // before the window first shows.
  for (const TControl* at = &control; at != nullptr && at->Parent() != nullptr; at = at->Parent()) {
    HWND hwnd = HwndOf(*at);
    if (hwnd == nullptr || !IsWindowEnabled(hwnd) ||
        (GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_VISIBLE) == 0) {
      return false;
    }
  }
  return true;
}

}  // namespace toolkit::internal
