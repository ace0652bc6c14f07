// The window's tab order as one chain. Each container orders its own controls by TabOrder;
// a container's place among its siblings stands for all the controls inside it. Only
// focusable controls with a TabOrder of 0 or more are stops; containers never are.
#pragma once

#include <vector>

namespace toolkit {
class TControl;
class TWinControl;
}  // namespace toolkit

namespace toolkit::internal {

std::vector<TControl*> TabChain(const TWinControl& container);

// Each back-end gives these two. Whether the control's kind takes the focus from Tab (buttons and
// fields do, labels and panels don't), and whether the control can take the focus now: enabled
// and shown, it and its parents.
bool AcceptsTabFocus(const TControl& control);
bool CanTakeFocus(const TControl& control);

// The first control of the chain that can take the focus, or nullptr.
TControl* FirstFocusable(const std::vector<TControl*>& chain);

// The control that follows current (or precedes it, when forward is false) and can take the
// focus, round the end of the chain. With no current control in the chain it is the first
// one, or going backwards the last one. Nullptr when none can.
TControl* NextInChain(const std::vector<TControl*>& chain, const TControl* current, bool forward);

}  // namespace toolkit::internal
