// Finds the window's handler by its name, so that each button and timer is bound to the member
// named after it and its event, the way the window is described.
#pragma once

#include <string_view>

#include "ui/Unit1.h"

namespace ui {

using THandler = void (TForm1::*)();

// The handler of that name ("Button212Click", "tmr1Timer"); a name with no handler stops the
// program, since every button and timer of the layout has one.
THandler HandlerNamed(std::string_view name);

}  // namespace ui
