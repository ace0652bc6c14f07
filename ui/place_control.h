// Puts a control made from a layout row in its box, with its font and its tab stop.
#pragma once

#include "toolkit/control.h"
#include "ui/layout_types.h"

namespace ui {

void PlaceControl(toolkit::TControl& control, const TBounds& bounds, TFontId font, int tab);

}  // namespace ui
