/*
 * Builds one team's group box from the place given, then walks the shared template. It creates
 * each control inside the box and stores a pointer to it in TTeamPanel, by contest, so handlers
 * need no name lookups. Buttons are handed to the binder as they are made. Screen-reader names are
 * set last, once every pointer they read is filled.
 */
#include "ui/team_panel.h"

#include <string>

#include "toolkit/color.h"
#include "ui/accessible_text.h"
#include "ui/place_control.h"

namespace ui {
namespace {

// Applies a template row's bounds, font and tab. Because each control is added to the box, these
// values act inside the panel.
void Place(toolkit::TControl& control, const TTeamControl& row) {
  PlaceControl(control, row.bounds, row.font, row.tab);
}

}  // namespace

TTeamPanel BuildTeamPanel(toolkit::TWinControl& window, const TTeamPanelPlace& place,
                          const TButtonBinder& bind) {
  TTeamPanel panel;
  auto& box = window.Add<toolkit::TGroupBox>(std::string(place.name));
  box.SetBounds(place.left, place.top, kTeamPanelWidth, kTeamPanelHeight);
  box.SetColor(toolkit::clMoneyGreen);
  box.SetFont(FontOf(TFontId::kPanel));
  box.SetCaption(std::string(place.caption));
  box.SetTabOrder(place.tab);
  panel.box = &box;

  for (const TTeamControl& row : TeamPanelTemplate()) {
    const std::string name = TeamControlName(row, place.team);
    const std::string caption = TeamControlCaption(row);
    switch (row.role) {
      case TTeamRole::kTotalCaption:
      case TTeamRole::kContestTitle: {
        auto& label = box.Add<toolkit::TLabel>(name);
        Place(label, row);
        label.SetCaption(caption);
        if (row.role == TTeamRole::kTotalCaption) {
          panel.total_caption = &label;
        } else {
          // Contest maps contests 1 to 4 onto slots 0 to 3 through at(), which throws for a
          // contest number outside that range.
          panel.Contest(row.contest).title = &label;
        }
        break;
      }
      case TTeamRole::kTotalField:
      case TTeamRole::kContestField: {
        auto& edit = box.Add<toolkit::TEdit>(name);
        Place(edit, row);
        if (row.role == TTeamRole::kTotalField) {
          panel.total = &edit;
        } else {
          panel.Contest(row.contest).field = &edit;
        }
        break;
      }
      case TTeamRole::kScoringButton:
      case TTeamRole::kOkButton: {
        auto& button = box.Add<toolkit::TButton>(name);
        Place(button, row);
        button.SetCaption(caption);
        // Binding happens after the caption is set, so the button is complete when the binder
        // receives it.
        bind(button);
        if (row.role == TTeamRole::kOkButton) {
          panel.Contest(row.contest).ok = &button;
        } else {
          // Scoring rows come in template order, with button 1 first, so scoring[0] is the
          // leftmost button.
          panel.Contest(row.contest).scoring.push_back(&button);
        }
        break;
      }
    }
  }
  // This must follow the loop. It dereferences total, total_caption and each contest's title,
  // field and ok, and the template gives every one of the four contests all three.
  NameForScreenReaders(panel);
  return panel;
}

void NameForScreenReaders(TTeamPanel& panel) {
  // The name is read from the box's current caption. Calling this again after the caption changes
  // brings every name up to date.
  panel.spoken_name = SpokenTeamName(panel.box->Caption());
  const std::string& team = panel.spoken_name;
  panel.total->SetAccessibleName(team + ", " + panel.total_caption->Caption());
  for (TContestControls& contest : panel.contests) {
    const std::string row = team + ", " + contest.title->Caption();
    contest.field->SetAccessibleName(row);
    // For example, "<team>, <contest title>, Ok".
    contest.ok->SetAccessibleName(row + ", " + contest.ok->Caption());
    for (toolkit::TButton* button : contest.scoring) {
      button->SetAccessibleName(row + ", " + button->Caption());
    }
  }
}

}  // namespace ui
