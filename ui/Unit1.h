// TForm1, the quiz's one window Form1: four team panels and the side panel with the name
// fields, "Начать", the three countdown gauges and "Результат".
//
// The window is built from the layout tables (team_panel_layout, side_panel_layout,
// gauge_table). Every button and timer is bound to the member named after it (btn1Click,
// Button212Click, tmr1Timer...); those members are listed once, in handler_list.def, and each
// only calls the generic handler of its kind. A handler calls one operation of the score sheet
// or of a gauge, writes the result into the window and announces it to a screen reader; the
// window never reads a number back from a field.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "gauges/countdown_gauge.h"
#include "scoring/score_sheet.h"
#include "toolkit/edit.h"
#include "toolkit/form.h"
#include "toolkit/timer.h"
#include "ui/team_panel.h"

namespace ui {

class TForm1 : public toolkit::TForm {
 public:
  TForm1();

  // The named handlers, public so that a test can call them as a click or a tick would.
#define QS_START_HANDLER(name) \
  void name() {                \
    OnStart();                 \
  }
#define QS_SCORING_HANDLER(name, team, contest, button) \
  void name() {                                         \
    OnScore(team, contest, button);                     \
  }
#define QS_OK_HANDLER(name, team, contest) \
  void name() {                            \
    OnOk(team, contest);                   \
  }
#define QS_RESULT_HANDLER(name) \
  void name() {                 \
    OnResult();                 \
  }
#define QS_GAUGE_HANDLER(name, gauge, operation) \
  void name() {                                  \
    Gauge(gauge).operation();                    \
  }
#include "ui/handler_list.def"
#undef QS_START_HANDLER
#undef QS_SCORING_HANDLER
#undef QS_OK_HANDLER
#undef QS_RESULT_HANDLER
#undef QS_GAUGE_HANDLER

  // The window's timer of that name (tmr1 to tmr6).
  toolkit::TTimer& Timer(const std::string& name) const;

 private:
  void BuildGauges();
  void Bind(toolkit::TButton& button);
  void Bind(toolkit::TTimer& timer);

  // "Начать": the team names become the panel captions; the sheet starts again from 0.
  void OnStart();
  // A scoring button: adds its delta and shows the contest score.
  void OnScore(int team, int contest, int button);
  // "Ok": commits the contest, shows the total and locks the contest for good.
  void OnOk(int team, int contest);
  // "Результат": highlights the leaders; a highlight, once given, stays.
  void OnResult();
  gauges::TCountdownGauge& Gauge(int number);

  scoring::TScoreSheet sheet_;
  std::array<TTeamPanel, 4> teams_;
  std::array<toolkit::TEdit*, 4> name_fields_{};
  std::map<std::string, toolkit::TTimer*> timers_by_name_;
  std::vector<gauges::TCountdownGauge> gauges_;
};

extern TForm1* Form1;

}  // namespace ui
