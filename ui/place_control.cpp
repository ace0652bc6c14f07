/*
 * Applies a layout row's box and font, and its tab order unless the row has kNoTab.
 */
#include "ui/place_control.h"

namespace ui {

void PlaceControl(toolkit::TControl& control, const TBounds& bounds, TFontId font, int tab) {
  control.SetBounds(bounds.left, bounds.top, bounds.width, bounds.height);
  control.SetFont(FontOf(font));
  if (tab != kNoTab) {
    control.SetTabOrder(tab);
  }
}

}  // namespace ui
