/*
 * Builds the quiz window and routes its events to the score sheet and the gauges. The constructor
 * lays out the team panels and the side panel from their tables and binds every button to the
 * handler named after it as it is made. It then looks up the name fields and builds the gauges,
 * each with its two timers. The order matters: the name fields, gauge labels and gauge buttons are
 * found by name, so they can be looked up only once BuildSidePanel has made them. Each handler
 * updates the sheet, writes the sheet's result into the controls and announces it.
 */
#include "ui/Unit1.h"

#include <string>
#include <vector>

#include "scoring/contest_kind.h"
#include "scoring/numbering.h"
#include "toolkit/announcement.h"
#include "toolkit/button.h"
#include "toolkit/color.h"
#include "toolkit/int_to_str.h"
#include "toolkit/label.h"
#include "ui/accessible_text.h"
#include "ui/find_control.h"
#include "ui/gauge_table.h"
#include "ui/handler_table.h"
#include "ui/layout_types.h"
#include "ui/side_panel.h"

namespace ui {

TForm1* Form1 = nullptr;

TForm1::TForm1() {
  SetCaption("Логико-алгоритмическая викторина");
  SetPosition(5, 2);
  SetOuterSize(1022, 736);
  SetColor(toolkit::clMoneyGreen);
  SetFont(FontOf(TFontId::kWindow));
  SetIcon("quiz-scoreboard");

  // Handed to the panel builders, so each button is bound to its "<name>Click" handler as soon as
  // it exists, and a missing handler stops the program during construction rather than on a click.
  const TButtonBinder bind = [this](toolkit::TButton& button) { Bind(button); };
  for (const TTeamPanelPlace& place : TeamPanels()) {
    teams_[scoring::TTeam(place.team).Index()] = BuildTeamPanel(*this, place, bind);
  }
  BuildSidePanel(*this, bind);
  // Found by name because BuildSidePanel keeps no pointers; FindAs stops the program if "edt1" to
  // "edt4" are missing or are not edits.
  for (int team = 1; team <= scoring::kTeamCount; ++team) {
    name_fields_[scoring::TTeam(team).Index()] =
        &FindAs<toolkit::TEdit>(*this, "edt" + std::to_string(team));
  }
  BuildGauges();
  // btn1 must exist by now; FindAs stops the program otherwise.
  SetActiveControl(FindAs<toolkit::TButton>(*this, "btn1"));
}

void TForm1::BuildGauges() {
  // Sized once from the table, so emplace_back never reallocates while the gauges are built.
  gauges_.reserve(Gauges().size());
  for (const TGaugeEntry& entry : Gauges()) {
    // Adds the timer, sets its interval, binds it to "<name>Timer" and registers it for Timer().
    // For the first row this makes tmr1 at 1000 ms and tmr2 at 30000 ms, bound to tmr1Timer and
    // tmr2Timer.
    auto make_timer = [this](std::string_view name, int interval) -> toolkit::TTimer& {
      toolkit::TTimer& timer = AddTimer(std::string(name));
      timer.SetInterval(interval);
      Bind(timer);
      timers_by_name_[timer.Name()] = &timer;
      return timer;
    };
    toolkit::TTimer& step = make_timer(entry.step_timer, entry.step_interval_ms);
    toolkit::TTimer& limit = make_timer(entry.limit_timer, entry.limit_interval_ms);
    // The gauge's title is read from its label's caption, which BuildSidePanel set from the side
    // panel table.
    const std::string title =
        FindAs<toolkit::TLabel>(*this, std::string(entry.title_label)).Caption();
    gauges_.emplace_back(title,
                         gauges::TCountdownGauge::TParts{
                             FindAs<toolkit::TButton>(*this, std::string(entry.start_button)),
                             FindAs<toolkit::TButton>(*this, std::string(entry.stop_button)),
                             step,
                             limit,
                             FindAs<toolkit::TLabel>(*this, std::string(entry.marker)),
                         });
  }
}

// The member pointer is resolved once, here; the click calls it on this form. For btn1 the handler
// looked up is "btn1Click".
void TForm1::Bind(toolkit::TButton& button) {
  const THandler handler = HandlerNamed(button.Name() + "Click");
  button.SetOnClick([this, handler] { (this->*handler)(); });
}

void TForm1::Bind(toolkit::TTimer& timer) {
  const THandler handler = HandlerNamed(timer.Name() + "Timer");
  timer.SetOnTimer([this, handler] { (this->*handler)(); });
}

// ControlMissing never returns, so the end iterator is never dereferenced.
toolkit::TTimer& TForm1::Timer(const std::string& name) const {
  const auto found = timers_by_name_.find(name);
  if (found == timers_by_name_.end()) {
    ControlMissing(name);
  }
  return *found->second;
}

// The names go through SpokenTeamName, so a pasted name of any length gives a start announcement
// of bounded size.
void TForm1::OnStart() {
  std::vector<std::string> names;
  for (int team = 1; team <= scoring::kTeamCount; ++team) {
    names.push_back(SpokenTeamName(name_fields_[scoring::TTeam(team).Index()]->Text()));
  }
  // Told before the renames below: a screen reader takes their events in turn, and the news
  // would wait behind all of them.
  toolkit::Announce(*this, StartNews(names));
  for (int team = 1; team <= scoring::kTeamCount; ++team) {
    const std::size_t index = scoring::TTeam(team).Index();
    TTeamPanel& panel = teams_[index];
    panel.box->SetCaption(name_fields_[index]->Text());
    NameForScreenReaders(panel);
  }
  // The sheet is reset only after the captions are renamed, so the new names are in place before
  // any score is added.
  sheet_.Reset();
}

// button is 1-based: button 1 takes kind.buttons[0]. The sheet returns the contest's new score,
// which is shown in the field; the field is never read.
void TForm1::OnScore(int team, int contest, int button) {
  const scoring::TTeam t(team);
  const scoring::TContest c(contest);
  const auto& kind = scoring::ContestKind(c);
  const std::int32_t score =
      sheet_.AddToContest(t, c, kind.buttons[static_cast<std::size_t>(button - 1)].delta);
  TTeamPanel& panel = teams_[t.Index()];
  TContestControls& row = panel.Contest(contest);
  row.field->SetTextFitted(toolkit::IntToStr(score));
  toolkit::Announce(*this, ScoreNews(panel.spoken_name, row.title->Caption(), score));
}

// Once committed, the contest's Ok button, field and all its scoring buttons are disabled, so
// nothing in the window can change that contest again.
void TForm1::OnOk(int team, int contest) {
  const scoring::TTeam t(team);
  const std::int32_t total = sheet_.CommitContest(t, scoring::TContest(contest));
  TTeamPanel& panel = teams_[t.Index()];
  panel.total->SetTextFitted(toolkit::IntToStr(total));
  TContestControls& row = panel.Contest(contest);
  row.ok->SetEnabled(false);
  row.field->SetEnabled(false);
  for (toolkit::TButton* button : row.scoring) {
    button->SetEnabled(false);
  }
  toolkit::Announce(*this, CommitNews(panel.spoken_name, total));
}

// Only the current leaders are painted; teams highlighted by an earlier press keep their colours.
void TForm1::OnResult() {
  std::vector<std::string> leaders;
  for (scoring::TTeam team : sheet_.Leaders()) {
    TTeamPanel& panel = teams_[team.Index()];
    panel.total->SetColor(toolkit::clRed);
    panel.box->SetColor(toolkit::clWhite);
    panel.total->SetAccessibleDescription(std::string(kLeaderDescription));
    leaders.push_back(panel.spoken_name);
  }
  toolkit::Announce(*this, LeadersNews(leaders));
}

// number is 1-based: Gauge(1) is gauges_[0], made from the table's first row. at() throws
// std::out_of_range for any number outside 1 to 3.
gauges::TCountdownGauge& TForm1::Gauge(int number) {
  return gauges_.at(static_cast<std::size_t>(number - 1));
}

}  // namespace ui
