// TTimer in real time, with loose bounds: its default interval, a fresh interval on enabling,
// no restart when Enabled or Interval is set to the value it has, ticks on the grid of the run's
// start, and the error box when the system refuses a timer.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "toolkit/testing/driver.h"
#include "toolkit/testing/hooks.h"
#include "toolkit/timer.h"

namespace toolkit {
namespace {

using driver::RunFor;
using driver::RunUntil;
using std::chrono::milliseconds;
using std::chrono::steady_clock;

// Generous against a loaded machine; the real accuracy is measured in the benchmark.
constexpr int kSlack = 200;

int MsSince(steady_clock::time_point start) {
  return static_cast<int>(
      std::chrono::duration_cast<milliseconds>(steady_clock::now() - start).count());
}

TEST(Timer, IsDisabledWithAnIntervalOfOneSecondWhenNotSet) {
  TTimer timer;
  EXPECT_EQ(timer.Interval(), 1000);
  EXPECT_FALSE(timer.Enabled());
  EXPECT_EQ(timer.RemainingTime(), -1);
}

TEST(Timer, EnablingStartsAFreshIntervalFromThatMoment) {
  TTimer timer;
  timer.SetEnabled(true);
  RunFor(milliseconds(500));
  timer.SetEnabled(false);
  EXPECT_FALSE(timer.Enabled());
  EXPECT_EQ(timer.RemainingTime(), -1);
  timer.SetEnabled(true);
  EXPECT_GT(timer.RemainingTime(), 1000 - kSlack);
}

struct NoRestartCase {
  const char* name;
  void (*set_again)(TTimer&);
};

void PrintTo(const NoRestartCase& c, std::ostream* out) {
  *out << c.name;
}

class TimerNoRestartTest : public ::testing::TestWithParam<NoRestartCase> {};

TEST_P(TimerNoRestartTest, SettingTheValueItAlreadyHasDoesNotRestartARunningTimer) {
  TTimer timer;
  timer.SetInterval(600);
  int ticks = 0;
  int first_tick = -1;
  steady_clock::time_point start;
  timer.SetOnTimer([&] {
    if (++ticks == 1) {
      first_tick = MsSince(start);
    }
  });
  start = steady_clock::now();
  timer.SetEnabled(true);
  RunFor(milliseconds(300));
  GetParam().set_again(timer);
  EXPECT_TRUE(timer.Enabled());
  // A restart would put the next tick 600 ms from now.
  EXPECT_LT(timer.RemainingTime(), 300 + kSlack / 2);
  ASSERT_TRUE(RunUntil([&] { return ticks > 0; }, milliseconds(2000)));
  EXPECT_LT(first_tick, 600 + kSlack) << "a restart would have put it at 900";
}

INSTANTIATE_TEST_SUITE_P(
    Setters, TimerNoRestartTest,
    ::testing::Values(NoRestartCase{"EnabledTrue", [](TTimer& t) { t.SetEnabled(true); }},
                      NoRestartCase{"SameInterval", [](TTimer& t) { t.SetInterval(600); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Timer, DisablingADisabledTimerLeavesItDisabled) {
  TTimer timer;
  timer.SetInterval(20);
  int ticks = 0;
  timer.SetOnTimer([&] { ++ticks; });
  timer.SetEnabled(false);
  EXPECT_FALSE(timer.Enabled());
  EXPECT_EQ(timer.RemainingTime(), -1);
  RunFor(milliseconds(100));
  EXPECT_EQ(ticks, 0);
}

TEST(Timer, ANewIntervalOnARunningTimerStartsItAfresh) {
  TTimer timer;
  timer.SetEnabled(true);
  RunFor(milliseconds(500));
  timer.SetInterval(3000);
  EXPECT_TRUE(timer.Enabled());
  EXPECT_GT(timer.RemainingTime(), 3000 - kSlack);
}

TEST(Timer, ANewIntervalOnADisabledTimerLeavesItDisabled) {
  TTimer timer;
  timer.SetInterval(200);
  EXPECT_FALSE(timer.Enabled());
  EXPECT_EQ(timer.RemainingTime(), -1);
  int ticks = 0;
  timer.SetOnTimer([&] { ++ticks; });
  RunFor(milliseconds(400));
  EXPECT_EQ(ticks, 0);
}

TEST(Timer, TicksRepeatEveryIntervalUntilDisabled) {
  TTimer timer;
  timer.SetInterval(200);
  std::vector<int> ticks;
  steady_clock::time_point start;
  timer.SetOnTimer([&] { ticks.push_back(MsSince(start)); });
  start = steady_clock::now();
  timer.SetEnabled(true);
  ASSERT_TRUE(RunUntil([&] { return ticks.size() >= 4; }, milliseconds(4000)));
  timer.SetEnabled(false);
  for (std::size_t n = 0; n < ticks.size(); ++n) {
    EXPECT_NEAR(ticks[n], 200 * static_cast<int>(n + 1), kSlack) << "tick " << n + 1;
  }
  const std::size_t count = ticks.size();
  RunFor(milliseconds(500));
  EXPECT_EQ(ticks.size(), count);
}

// Ticks re-armed from the last one would fall behind by their lateness, tick after tick.
TEST(Timer, ShortIntervalsTickOnTheGridOfTheStart) {
  constexpr int kInterval = 20;
  TTimer timer;
  timer.SetInterval(kInterval);
  std::vector<steady_clock::duration> ticks;
  steady_clock::time_point start;
  timer.SetOnTimer([&] { ticks.push_back(steady_clock::now() - start); });
  start = steady_clock::now();
  timer.SetEnabled(true);
  RunFor(milliseconds(1010));
  timer.SetEnabled(false);
  ASSERT_GE(ticks.size(), 45u);
  // A tick may be dropped or held up when the machine is busy, never moved off the grid: a
  // drifting timer's ticks leave it one after the other, a loaded machine's only here and there.
  std::vector<std::string> off_grid;
  for (std::size_t n = 0; n < ticks.size(); ++n) {
    const auto since = std::chrono::duration_cast<std::chrono::microseconds>(ticks[n]).count();
    const long long slot = (since + 5'000) / (kInterval * 1000);
    const long long lateness = since - slot * kInterval * 1000;
    if (lateness < -2'000 || lateness > 15'000) {
      off_grid.push_back("tick " + std::to_string(n) + " at " + std::to_string(since) + " us");
    }
  }
  EXPECT_LE(off_grid.size(), ticks.size() / 10) << ::testing::PrintToString(off_grid);
}

TEST(Timer, AHandlerThatStopsItsTimerGetsNoFurtherTick) {
  TTimer timer;
  timer.SetInterval(30);
  int ticks = 0;
  timer.SetOnTimer([&] {
    ++ticks;
    timer.SetEnabled(false);
  });
  timer.SetEnabled(true);
  RunFor(milliseconds(300));
  EXPECT_EQ(ticks, 1);
  EXPECT_FALSE(timer.Enabled());
  EXPECT_EQ(timer.RemainingTime(), -1);
}

// A gauge stops and starts its timers at every run; a tick of the old run that still waits in
// the queue must neither reach the handler nor hold back the new run's ticks.
TEST(Timer, ARestartedTimerTicksOnlyOnTheGridOfItsNewStart) {
  constexpr int kInterval = 20;
  TTimer timer;
  timer.SetInterval(kInterval);
  std::vector<steady_clock::duration> ticks;
  steady_clock::time_point restarted;
  timer.SetOnTimer([&] { ticks.push_back(steady_clock::now() - restarted); });
  for (int run = 0; run < 3; ++run) {
    ticks.clear();
    timer.SetEnabled(true);
    // The loop is busy while the first tick comes due, so that it waits in the queue.
    std::this_thread::sleep_for(milliseconds(kInterval + 15));
    timer.SetEnabled(false);
    restarted = steady_clock::now();
    timer.SetEnabled(true);
    RunFor(milliseconds(5 * kInterval + 10));
    timer.SetEnabled(false);
    ASSERT_GE(ticks.size(), 3u) << "run " << run;
    EXPECT_GE(ticks.front(), milliseconds(kInterval - 1)) << "run " << run << ": an old tick came";
  }
}

TEST(Timer, LongIntervalsAreKeptToTheMillisecondNotRoundedToSeconds) {
  // Qt's default timers round intervals of 20 s and more to whole seconds.
  TTimer timer;
  timer.SetInterval(20500);
  timer.SetEnabled(true);
  EXPECT_GT(timer.RemainingTime(), 20500 - kSlack);
  EXPECT_LE(timer.RemainingTime(), 20500);
}

class TimerRefusalTest : public ::testing::Test {
 protected:
  TimerRefusalTest() {
    previous_sink_ =
        SetErrorBoxSink([this](const std::string& message) { messages.push_back(message); });
  }
  ~TimerRefusalTest() override {
    SetTimerRefusalForTesting(false);
    SetErrorBoxSink(previous_sink_);
  }

  std::vector<std::string> messages;

 private:
  std::function<void(const std::string&)> previous_sink_;
};

TEST_F(TimerRefusalTest, ARefusedTimerStaysDisabledAndAnErrorBoxFollowsFromTheEventLoop) {
  TTimer timer;
  timer.SetInterval(100);
  int ticks = 0;
  timer.SetOnTimer([&] { ++ticks; });
  SetTimerRefusalForTesting(true);
  timer.SetEnabled(true);
  EXPECT_FALSE(timer.Enabled());
  EXPECT_EQ(timer.RemainingTime(), -1);
  EXPECT_TRUE(messages.empty()) << "shown before the failing code went on";
  RunFor(milliseconds(300));
  EXPECT_EQ(messages, std::vector<std::string>{"Not enough timers available"});
  EXPECT_EQ(ticks, 0);

  // Once timers are to be had again, enabling works.
  SetTimerRefusalForTesting(false);
  timer.SetEnabled(true);
  EXPECT_TRUE(timer.Enabled());
  ASSERT_TRUE(RunUntil([&] { return ticks > 0; }, milliseconds(1000)));
  EXPECT_EQ(messages.size(), 1u);
}

}  // namespace
}  // namespace toolkit
