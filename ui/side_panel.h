// Builds the window's right-hand side from its table.
#pragma once

#include "toolkit/control.h"
#include "ui/team_panel.h"

namespace ui {

// Makes every side-panel control in the window and binds every button.
void BuildSidePanel(toolkit::TWinControl& window, const TButtonBinder& bind);

}  // namespace ui
