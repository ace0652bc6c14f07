// The window's three countdown gauges as a table, and a window test that counts the beeps.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "toolkit/sound.h"
#include "toolkit/testing/hooks.h"
#include "window_fixture.h"

namespace testing_support {

using Handler = void (ui::TForm1::*)();

// One gauge's row: the names the fixture uses to find its controls on the form, the two timer
// intervals in milliseconds, and the form handlers a test calls directly in place of clicking or
// waiting for a timer.
struct GaugeCase {
  std::string title;
  std::string start_button;
  std::string step_timer;
  int step_ms;
  std::string limit_timer;
  int limit_ms;
  std::string marker;
  // Pointers to members of ui::TForm1; Call invokes them on the form the window fixture gives.
  Handler start;
  Handler stop;
  Handler step;
  Handler expire;
};

// In each row the limit is thirty steps: 30000 = 30 × 1000, 300000 = 30 × 10000, 600000 = 30 ×
// 20000.
inline const GaugeCase kGauge1 = {"30 секунд",
                                  "btn2",
                                  "tmr1",
                                  1000,
                                  "tmr2",
                                  30000,
                                  "lbl19",
                                  &ui::TForm1::btn2Click,
                                  &ui::TForm1::btn5Click,
                                  &ui::TForm1::tmr1Timer,
                                  &ui::TForm1::tmr2Timer};
inline const GaugeCase kGauge2 = {"5 минут",
                                  "btn3",
                                  "tmr3",
                                  10000,
                                  "tmr4",
                                  300000,
                                  "lbl29",
                                  &ui::TForm1::btn3Click,
                                  &ui::TForm1::btn6Click,
                                  &ui::TForm1::tmr3Timer,
                                  &ui::TForm1::tmr4Timer};
inline const GaugeCase kGauge3 = {"10 минут",
                                  "btn4",
                                  "tmr5",
                                  20000,
                                  "tmr6",
                                  600000,
                                  "lbl35",
                                  &ui::TForm1::btn4Click,
                                  &ui::TForm1::btn7Click,
                                  &ui::TForm1::tmr5Timer,
                                  &ui::TForm1::tmr6Timer};
// Lets a test loop over every gauge; the rows are inline variables, so these addresses are the
// same in every test file that includes this header.
inline const std::vector<const GaugeCase*> kAllGauges = {&kGauge1, &kGauge2, &kGauge3};

class Gauges : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // The window fixture is set up before the sink is replaced, and TearDown undoes the two in
    // reverse order. The sink captures this, so the sink returned here must be put back before the
    // fixture goes away.
    previous_sink_ = toolkit::SetBeepSink([this] { ++beeps_; });
  }
  void TearDown() override {
    toolkit::SetBeepSink(previous_sink_);
    WindowTest::TearDown();
  }

  // Runs the handler times times in a row; a count of zero or less calls nothing.
  void Call(Handler handler, int times = 1) {
    for (int i = 0; i < times; ++i) {
      (Form().*handler)();
    }
  }
  // The marker's position is read as the label's Left coordinate.
  int Marker(const GaugeCase& gauge) { return Label(gauge.marker).Left(); }
  toolkit::TTimer& StepTimer(const GaugeCase& gauge) { return Form().Timer(gauge.step_timer); }
  toolkit::TTimer& LimitTimer(const GaugeCase& gauge) { return Form().Timer(gauge.limit_timer); }

  // Checks only that both timers are on, not where the marker is.
  void ExpectRunning(const GaugeCase& gauge) {
    SCOPED_TRACE(gauge.title);
    EXPECT_TRUE(StepTimer(gauge).Enabled());
    EXPECT_TRUE(LimitTimer(gauge).Enabled());
  }
  // The idle state: marker at 885, both timers off, and both reporting a remaining time of -1.
  // SCOPED_TRACE labels any failure with the gauge's title.
  void ExpectIdle(const GaugeCase& gauge) {
    SCOPED_TRACE(gauge.title);
    EXPECT_EQ(Marker(gauge), 885);
    EXPECT_FALSE(StepTimer(gauge).Enabled());
    EXPECT_FALSE(LimitTimer(gauge).Enabled());
    EXPECT_EQ(StepTimer(gauge).RemainingTime(), -1);
    EXPECT_EQ(LimitTimer(gauge).RemainingTime(), -1);
  }

  // Counts the beeps since SetUp and starts at zero for each test, because each test gets a new
  // fixture object.
  int beeps_ = 0;

 private:
  // The sink that was in place before SetUp, restored by TearDown.
  std::function<void()> previous_sink_;
};

}  // namespace testing_support
