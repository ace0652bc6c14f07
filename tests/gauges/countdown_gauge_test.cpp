// The window's three countdown gauges: a run of 30 steps between a start beep and an end beep,
// "S" to stop silently, and each gauge independent of the others. Ticks are fired through the
// timers' named handlers, so no test waits for a real run.
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "gauge_fixture.h"
#include "toolkit/testing/driver.h"

namespace {

using testing_support::GaugeCase;
using testing_support::Gauges;
using testing_support::Handler;
using testing_support::kAllGauges;
using testing_support::kGauge1;
using testing_support::kGauge2;
using testing_support::kGauge3;
namespace driver = toolkit::driver;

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
  driver::RunFor(std::chrono::milliseconds(50));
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
  const bool ended = driver::RunUntil(
      [&] {
        for (std::size_t i = 0; i < kAllGauges.size(); ++i) {
          furthest[i] = std::max(furthest[i], Marker(*kAllGauges[i]));
        }
        return beeps_ == 6;
      },
      std::chrono::seconds(5));
  ASSERT_TRUE(ended) << beeps_ << " beeps";
  for (std::size_t i = 0; i < kAllGauges.size(); ++i) {
    ExpectIdle(*kAllGauges[i]);
    EXPECT_GT(furthest[i], 885) << kAllGauges[i]->title;
    EXPECT_LE(furthest[i], 1005) << kAllGauges[i]->title;
  }
}

}  // namespace
