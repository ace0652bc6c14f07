/*
 * Holds the one 23-row template every team panel shares, the four panels' places, and the per-team
 * label names. A control's name and caption are worked out on request rather than stored. Names
 * join the team and contest digits, except labels, which come from a lookup table. Titles and
 * scoring captions are read from the scoring contest table.
 */
#include "ui/team_panel_layout.h"

#include <array>
#include <cstddef>

#include "scoring/contest_kind.h"
#include "scoring/numbering.h"

namespace ui {
namespace {

using R = TTeamRole;
using F = TFontId;

// Tabs within a panel run through the fields and scoring buttons from 0 to 12, then the total
// field at 13, and the Ok buttons last at 14 to 17. Contest 4 alone has three scoring buttons, so
// its row begins further left, at 48.
constexpr auto kTemplate = std::to_array<TTeamControl>({
    {R::kTotalCaption, 0, 0, {184, 32, 180, 20}, F::kTotalCaption, kNoTab},
    {R::kTotalField, 0, 0, {368, 32, 49, 45}, F::kTotalField, 13},

    {R::kContestTitle, 1, 0, {48, 56, 150, 24}, F::kContestTitle, kNoTab},
    {R::kContestField, 1, 0, {280, 72, 41, 37}, F::kPanel, 0},
    {R::kScoringButton, 1, 1, {120, 88, 57, 25}, F::kScoringButton, 1},
    {R::kScoringButton, 1, 2, {192, 88, 57, 25}, F::kScoringButton, 2},
    {R::kOkButton, 1, 0, {336, 88, 33, 25}, F::kOkButton, 14},

    {R::kContestTitle, 2, 0, {48, 128, 198, 24}, F::kContestTitle, kNoTab},
    {R::kContestField, 2, 0, {280, 144, 41, 37}, F::kPanel, 3},
    {R::kScoringButton, 2, 1, {120, 160, 57, 25}, F::kScoringButton, 4},
    {R::kScoringButton, 2, 2, {192, 160, 57, 25}, F::kScoringButton, 5},
    {R::kOkButton, 2, 0, {336, 160, 33, 25}, F::kOkButton, 15},

    {R::kContestTitle, 3, 0, {48, 200, 213, 24}, F::kContestTitle, kNoTab},
    {R::kContestField, 3, 0, {280, 216, 41, 37}, F::kPanel, 6},
    {R::kScoringButton, 3, 1, {120, 232, 57, 25}, F::kScoringButton, 7},
    {R::kScoringButton, 3, 2, {192, 232, 57, 25}, F::kScoringButton, 8},
    {R::kOkButton, 3, 0, {336, 232, 33, 25}, F::kOkButton, 16},

    {R::kContestTitle, 4, 0, {48, 272, 151, 24}, F::kContestTitle, kNoTab},
    {R::kContestField, 4, 0, {280, 288, 41, 37}, F::kPanel, 9},
    {R::kScoringButton, 4, 1, {48, 304, 57, 25}, F::kScoringButton, 10},
    {R::kScoringButton, 4, 2, {120, 304, 57, 25}, F::kScoringButton, 11},
    {R::kScoringButton, 4, 3, {192, 304, 57, 25}, F::kScoringButton, 12},
    {R::kOkButton, 4, 0, {336, 304, 33, 25}, F::kOkButton, 17},
});
// This pins the count that BuildTeamPanel promises. Adding or removing a row stops the build until
// both agree.
static_assert(kTemplate.size() == 23);

// The panels are 425 wide and 337 high, so panel 1 ends at 433, 15 short of panel 2 at 448, and 8
// plus 337 leaves 7 before row 352. Tabs 0, 3, 1 and 2 make tabbing visit teams 1, 3, 4 and 2.
constexpr std::array<TTeamPanelPlace, 4> kPanels{{
    {1, "GroupBox1", "Команда №1", 8, 8, 0},
    {2, "GroupBox2", "Команда №2", 448, 8, 3},
    {3, "GroupBox3", "Команда №3", 8, 352, 1},
    {4, "GroupBox4", "Команда №4", 448, 352, 2},
}};

// The labels do not follow the digit rule: per team, the total caption and then the four
// contest titles.
constexpr std::array<std::array<std::string_view, 5>, 4> kLabelNames{{
    {"Label10", "Label11", "Label12", "Label13", "Label14"},
    {"lbl15", "lbl11", "lbl12", "lbl13", "lbl14"},
    {"lbl5", "lbl1", "lbl2", "lbl3", "lbl4"},
    {"lbl10", "lbl6", "lbl7", "lbl8", "lbl9"},
}};

// For example, Digits(2, 1) gives "21".
std::string Digits(int a, int b) {
  return std::to_string(a) + std::to_string(b);
}

// This is only called for contest title and scoring rows, where contest is 1 to 4.
const scoring::TContestKind& KindOf(const TTeamControl& control) {
  return scoring::ContestKind(scoring::TContest(control.contest));
}

}  // namespace

std::span<const TTeamControl> TeamPanelTemplate() {
  return kTemplate;
}

std::span<const TTeamPanelPlace> TeamPanels() {
  return kPanels;
}

std::string TeamControlName(const TTeamControl& control, int team) {
  // Index() picks the team's row of kLabelNames. That row is chosen even for roles that do not use
  // it.
  const auto& labels = kLabelNames[scoring::TTeam(team).Index()];
  switch (control.role) {
    case R::kTotalCaption:
      return std::string(labels[0]);
    case R::kContestTitle:
      // Contests 1 to 4 read slots 1 to 4, because slot 0 holds the total caption.
      return std::string(labels[static_cast<std::size_t>(control.contest)]);
    case R::kTotalField:
      // Team 2 gives "Edit20": the 0 stands for the total.
      return "Edit" + Digits(team, 0);
    case R::kContestField:
      return "Edit" + Digits(team, control.contest);
    case R::kOkButton:
      return "Button" + Digits(team, control.contest);
    case R::kScoringButton:
      // Team 3, contest 4, button 3 gives "Button34" plus "3", which is "Button343".
      return "Button" + Digits(team, control.contest) + std::to_string(control.button);
  }
  // This is reached only when role holds a value that is none of the enumerators. It yields an
  // empty name.
  return {};
}

std::string TeamControlCaption(const TTeamControl& control) {
  switch (control.role) {
    case R::kTotalCaption:
      return "Общее число баллов";
    case R::kContestTitle:
      return std::string(KindOf(control).title);
    case R::kScoringButton:
      // Template buttons count from 1 while the table counts from 0, so button 3 reads buttons[2].
      return std::string(
          KindOf(control).buttons[static_cast<std::size_t>(control.button - 1)].caption);
    case R::kOkButton:
      return "Ok";
    case R::kTotalField:
    case R::kContestField:
      return {};
  }
  return {};
}

}  // namespace ui
