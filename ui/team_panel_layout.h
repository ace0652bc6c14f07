// The layout of the four team panels: the one template of 23 controls that every panel holds,
// the panels' places in the window, and the rule that names a control after its team.
//
// The contest titles and scoring-button captions are not in the template: they come from the
// score sheet's contest table, so that what a button shows and what it adds are written once.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "ui/layout_types.h"

namespace ui {

enum class TTeamRole {
  kTotalCaption,   // label "Общее число баллов"
  kTotalField,     // edit EditT0
  kContestTitle,   // label with the contest's title
  kContestField,   // edit EditTC
  kScoringButton,  // button ButtonTCK
  kOkButton,       // button ButtonTC, "Ok"
};

struct TTeamControl {
  TTeamRole role;
  int contest;  // 1 to 4; 0 for the total caption and the total field
  int button;   // 1 to 3 for a scoring button, counted from the left; 0 otherwise
  TBounds bounds;
  TFontId font;
  int tab;  // within the panel
};

// The template's controls in the order they are made (top to bottom, left to right).
std::span<const TTeamControl> TeamPanelTemplate();

struct TTeamPanelPlace {
  int team;
  std::string_view name;
  std::string_view caption;  // at start, until "Начать" writes the team's name
  int left;
  int top;
  int tab;  // within the window
};

inline constexpr int kTeamPanelWidth = 425;
inline constexpr int kTeamPanelHeight = 337;

// The four panels, in team order.
std::span<const TTeamPanelPlace> TeamPanels();

// The name of a template control in the panel of the team: "Edit21", "Button212", "lbl11".
std::string TeamControlName(const TTeamControl& control, int team);
// Its caption: a contest title or button caption from the contest table, "Ok", or nothing.
std::string TeamControlCaption(const TTeamControl& control);

}  // namespace ui
