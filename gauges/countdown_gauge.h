// TCountdownGauge, a timed scale of 30 steps: started and stopped by hand, beeping at the start
// and at the end of a run, its marker moving 4 pixels to the right at each step.
//
// A screen reader is told when the gauge starts, stops and runs out of time, wherever the focus
// is; not at each step.
//
// The gauge works on controls and timers that the window made and owns: it neither sets the
// timers' intervals nor binds the buttons and timers to their handlers; the window does both and
// calls Start, Step, Expire and Stop from them. The marker's rest is where it stands when the
// gauge is made, the scale's left tick.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/button.h"
#include "toolkit/label.h"
#include "toolkit/timer.h"

namespace gauges {

class TCountdownGauge {
 public:
  // How far one step moves the marker, in pixels.
  static constexpr int kStepPixels = 4;

  struct TParts {
    toolkit::TButton& start;
    toolkit::TButton& stop;
    toolkit::TTimer& step;   // repeats every step interval
    toolkit::TTimer& limit;  // falls due 30 step intervals after the start
    toolkit::TLabel& marker;
  };

  // The title ("30 секунд") names the gauge's buttons for screen readers and its news.
  TCountdownGauge(const std::string& title, TParts parts);

  // Beeps and starts both timers. On a running gauge the timers go on untouched, so the run
  // still ends when the first start's limit falls due.
  void Start();
  // One step tick: the marker moves kStepPixels to the right.
  void Step();
  // The limit tick: both timers off, the marker back at rest, and the end beep.
  void Expire();
  // Both timers off and the marker back at rest, silently.
  void Stop();

  int RestLeft() const { return rest_left_; }

 private:
  void Halt();
  // Tells a screen reader of the run, whatever has the focus: "30 секунд: время вышло".
  void Announce(std::string_view news) const;

  TParts parts_;
  std::string title_;
  int rest_left_;
};

}  // namespace gauges
