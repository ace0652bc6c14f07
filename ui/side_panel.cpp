/*
 * Creates one side-panel control per table row, in table order, and places it from its row. Edits
 * get their text, buttons and labels their caption, and bars and markers a maroon fill. Buttons
 * are handed to bind as soon as they are made.
 */
#include "ui/side_panel.h"

#include <string>

#include "toolkit/button.h"
#include "toolkit/color.h"
#include "toolkit/edit.h"
#include "toolkit/label.h"
#include "ui/place_control.h"
#include "ui/side_panel_layout.h"

namespace ui {
namespace {

void Place(toolkit::TControl& control, const TSideControl& row) {
  PlaceControl(control, row.bounds, row.font, row.tab);
}

}  // namespace

void BuildSidePanel(toolkit::TWinControl& window, const TButtonBinder& bind) {
  // Counts edits as they are met, so the nth edit in the table is named for team n; reordering the
  // rows renames the fields.
  int name_field = 0;
  for (const TSideControl& row : SidePanel()) {
    const std::string name(row.name);
    const std::string caption(row.caption);
    switch (row.kind) {
      case TSideKind::kEdit: {
        auto& edit = window.Add<toolkit::TEdit>(name);
        Place(edit, row);
        edit.SetText(caption);
        // The side panel's edits are the name fields of teams 1 to 4, in that order.
        edit.SetAccessibleName("Название команды №" + std::to_string(++name_field));
        break;
      }
      case TSideKind::kButton: {
        auto& button = window.Add<toolkit::TButton>(name);
        Place(button, row);
        button.SetCaption(caption);
        bind(button);
        break;
      }
      case TSideKind::kLabel: {
        auto& label = window.Add<toolkit::TLabel>(name);
        Place(label, row);
        label.SetCaption(caption);
        break;
      }
      // Bars and markers are captionless labels told apart only by their table kind; both are
      // painted maroon.
      case TSideKind::kBar:
      case TSideKind::kMarker: {
        auto& bar = window.Add<toolkit::TLabel>(name);
        Place(bar, row);
        bar.SetColor(toolkit::clMaroon);
        break;
      }
    }
  }
}

}  // namespace ui
