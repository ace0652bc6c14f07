// The window's three countdown gauges: a run of 30 steps between a start beep and an end beep,
// "S" to stop silently, and each gauge independent of the others. Ticks are fired through the
// timers' named handlers, so no test waits for a real run.
#include <QTest>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "news_heard.h"
#include "toolkit/sound.h"
#include "window_fixture.h"

namespace {

using testing_support::NewsHeard;
using testing_support::WindowTest;
using Handler = void (ui::TForm1::*)();

struct GaugeCase {
  std::string title;
  std::string start_button;
  std::string step_timer;
  int step_ms;
  std::string limit_timer;
  int limit_ms;
  std::string marker;
  Handler start;
  Handler stop;
  Handler step;
  Handler expire;
};

const GaugeCase kGauge1 = {"30 секунд",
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
const GaugeCase kGauge2 = {"5 минут",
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
const GaugeCase kGauge3 = {"10 минут",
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
const std::vector<const GaugeCase*> kAllGauges = {&kGauge1, &kGauge2, &kGauge3};

class Gauges : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    previous_sink_ = toolkit::SetBeepSink([this] { ++beeps_; });
  }
  void TearDown() override {
    toolkit::SetBeepSink(previous_sink_);
    WindowTest::TearDown();
  }

  void Call(Handler handler, int times = 1) {
    for (int i = 0; i < times; ++i) {
      (Form().*handler)();
    }
  }
  int Marker(const GaugeCase& gauge) { return Label(gauge.marker).Left(); }
  toolkit::TTimer& StepTimer(const GaugeCase& gauge) { return Form().Timer(gauge.step_timer); }
  toolkit::TTimer& LimitTimer(const GaugeCase& gauge) { return Form().Timer(gauge.limit_timer); }

  void ExpectRunning(const GaugeCase& gauge) {
    SCOPED_TRACE(gauge.title);
    EXPECT_TRUE(StepTimer(gauge).Enabled());
    EXPECT_TRUE(LimitTimer(gauge).Enabled());
  }
  void ExpectIdle(const GaugeCase& gauge) {
    SCOPED_TRACE(gauge.title);
    EXPECT_EQ(Marker(gauge), 885);
    EXPECT_FALSE(StepTimer(gauge).Enabled());
    EXPECT_FALSE(LimitTimer(gauge).Enabled());
    EXPECT_EQ(StepTimer(gauge).RemainingTime(), -1);
    EXPECT_EQ(LimitTimer(gauge).RemainingTime(), -1);
  }

  int beeps_ = 0;
  NewsHeard news_;

 private:
  std::function<void()> previous_sink_;
};

TEST_F(Gauges, StartIdleAtTheLeftTickWithTheirIntervals) {
  for (const GaugeCase* gauge : kAllGauges) {
    SCOPED_TRACE(gauge->title);
    ExpectIdle(*gauge);
    EXPECT_EQ(StepTimer(*gauge).Interval(), gauge->step_ms);
    EXPECT_EQ(LimitTimer(*gauge).Interval(), gauge->limit_ms);
  }
}

TEST_F(Gauges, ThirtyStepsReachTheRightTickAndTheLimitBringsTheMarkerBackWithOneBeep) {
  for (const GaugeCase* gauge : kAllGauges) {
    SCOPED_TRACE(gauge->title);
    beeps_ = 0;
    Call(gauge->start);
    EXPECT_EQ(beeps_, 1);
    ExpectRunning(*gauge);
    for (int step = 1; step <= 30; ++step) {
      Call(gauge->step);
      ASSERT_EQ(Marker(*gauge), 885 + 4 * step) << "step " << step;
    }
    EXPECT_EQ(Marker(*gauge), 1005);
    EXPECT_EQ(beeps_, 1);
    ExpectRunning(*gauge);
    Call(gauge->expire);
    EXPECT_EQ(beeps_, 2);
    ExpectIdle(*gauge);
  }
}

// The 30th step tick and the limit tick fall due together and may come in either order.
TEST_F(Gauges, EndIdleWithOneEndBeepWhicheverOfTheLastTwoTicksComesFirst) {
  struct Order {
    std::string name;
    bool limit_first;
  };
  for (const Order& order : {Order{"step, then limit", false}, Order{"limit, then step", true}}) {
    SCOPED_TRACE(order.name);
    beeps_ = 0;
    Call(kGauge1.start);
    Call(kGauge1.step, 29);
    ASSERT_EQ(Marker(kGauge1), 1001);
    if (order.limit_first) {
      Call(kGauge1.expire);
      // The step timer is off, so the step tick that fell due with the limit never comes.
      EXPECT_FALSE(StepTimer(kGauge1).Enabled());
    } else {
      Call(kGauge1.step);
      EXPECT_EQ(Marker(kGauge1), 1005);
      Call(kGauge1.expire);
    }
    ExpectIdle(kGauge1);
    EXPECT_EQ(beeps_, 2);  // the start's and the end's
  }
}

TEST_F(Gauges, StopAfterTwoMinutesOfGaugeTwoReturnsTheMarkerSilently) {
  ClickOn("btn3");
  ASSERT_EQ(beeps_, 1);
  Call(kGauge2.step, 12);
  EXPECT_EQ(Marker(kGauge2), 933);
  ClickOn("btn6");
  ExpectIdle(kGauge2);
  EXPECT_EQ(beeps_, 1);
}

TEST_F(Gauges, StopOnAnIdleGaugeDoesNothing) {
  Call(kGauge3.stop);
  ExpectIdle(kGauge3);
  EXPECT_EQ(beeps_, 0);
}

TEST_F(Gauges, StartOnARunningGaugeBeepsAndChangesNothingElse) {
  ClickOn("btn2");
  Call(kGauge1.step, 3);
  QTest::qWait(50);
  const int step_before = StepTimer(kGauge1).RemainingTime();
  const int limit_before = LimitTimer(kGauge1).RemainingTime();
  ASSERT_GT(step_before, 0);
  ClickOn("btn2");
  const int step_after = StepTimer(kGauge1).RemainingTime();
  const int limit_after = LimitTimer(kGauge1).RemainingTime();
  EXPECT_EQ(beeps_, 2);
  EXPECT_EQ(Marker(kGauge1), 897);
  ExpectRunning(kGauge1);
  // A restarted timer would be back at its full interval.
  EXPECT_LE(step_after, step_before);
  EXPECT_LE(limit_after, limit_before);
  EXPECT_LT(limit_after, 30000 - 40);
}

TEST_F(Gauges, GaugesOneAndThreeRunTogetherAndStopAlone) {
  Call(kGauge1.start);
  Call(kGauge3.start);
  Call(kGauge1.step, 5);
  Call(kGauge3.step, 2);
  EXPECT_EQ(Marker(kGauge1), 905);
  EXPECT_EQ(Marker(kGauge3), 893);
  Call(kGauge1.stop);
  ExpectIdle(kGauge1);
  ExpectRunning(kGauge3);
  ExpectIdle(kGauge2);
  Call(kGauge3.step);
  EXPECT_EQ(Marker(kGauge3), 897);
  EXPECT_EQ(beeps_, 2);
}

TEST_F(Gauges, RunAfterStopOrExpireIsAFreshRunOfThirtySteps) {
  for (Handler end : {kGauge3.stop, kGauge3.expire}) {
    Call(kGauge3.start);
    Call(kGauge3.step, 7);
    Call(end);
    ExpectIdle(kGauge3);
    Call(kGauge3.start);
    ExpectRunning(kGauge3);
    Call(kGauge3.step, 30);
    EXPECT_EQ(Marker(kGauge3), 1005);
    Call(kGauge3.expire);
    ExpectIdle(kGauge3);
  }
}

// A screen reader hears a gauge start, stop and run out of time, whatever has the focus, and
// nothing at its steps.
TEST_F(Gauges, TellTheirStartStopAndTimeUpButNotTheirSteps) {
  for (const GaugeCase* gauge : kAllGauges) {
    SCOPED_TRACE(gauge->title);
    news_.Clear();
    Call(gauge->start);
    Call(gauge->step, 3);
    Call(gauge->start);
    Call(gauge->stop);
    Call(gauge->start);
    Button("Button111").SetFocus();
    Call(gauge->step, 29);
    Call(gauge->expire);
    EXPECT_EQ(FocusedName(), "Button111");
    EXPECT_EQ(news_.All(),
              (std::vector<std::string>{gauge->title + ": старт", gauge->title + ": уже идёт",
                                        gauge->title + ": стоп", gauge->title + ": старт",
                                        gauge->title + ": время вышло"}));
  }
}

// The buttons and timers are bound to the gauges: with short intervals all three run to their
// end under the real event loop.
TEST_F(Gauges, RealTicksRunEveryGaugeToItsEnd) {
  for (const GaugeCase* gauge : kAllGauges) {
    StepTimer(*gauge).SetInterval(10);
    LimitTimer(*gauge).SetInterval(300);
  }
  for (const GaugeCase* gauge : kAllGauges) {
    ClickOn(gauge->start_button);
  }
  std::vector<int> furthest(kAllGauges.size(), 885);
  const bool ended = QTest::qWaitFor(
      [&] {
        for (std::size_t i = 0; i < kAllGauges.size(); ++i) {
          furthest[i] = std::max(furthest[i], Marker(*kAllGauges[i]));
        }
        return beeps_ == 6;
      },
      5000);
  ASSERT_TRUE(ended) << beeps_ << " beeps";
  for (std::size_t i = 0; i < kAllGauges.size(); ++i) {
    ExpectIdle(*kAllGauges[i]);
    EXPECT_GT(furthest[i], 885) << kAllGauges[i]->title;
    EXPECT_LE(furthest[i], 1005) << kAllGauges[i]->title;
  }
}

}  // namespace
