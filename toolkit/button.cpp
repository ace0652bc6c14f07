/*
 * Runs the OnClick handler only when the button is enabled and a handler is set.
 */
#include "toolkit/button.h"

namespace toolkit {

void TButton::Click() {
  if (Enabled() && on_click_) {
    on_click_();
  }
}

}  // namespace toolkit
