// TTimer on Win32: ticks on the grid of the run's start, Enabled set to its own value changes
// nothing, and a refused timer says so from the event loop.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "toolkit/error_box.h"
#include "toolkit/timer.h"
#include "toolkit/win32/testing.h"

namespace toolkit {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;
using testing::RunLoopFor;

TEST(Win32TimerTest, EnablingARunningTimerAgainKeepsItsInterval) {
  TTimer timer;
  timer.SetInterval(300);
  std::vector<steady_clock::time_point> ticks;
  timer.SetOnTimer([&] { ticks.push_back(steady_clock::now()); });
  const auto start = steady_clock::now();
  timer.SetEnabled(true);
  RunLoopFor(milliseconds(150));
  timer.SetEnabled(true);
  // A restart would put the next tick 300 ms from now.
  EXPECT_LE(timer.RemainingTime(), 160);
  RunLoopFor(milliseconds(250));
  ASSERT_EQ(ticks.size(), 1u);
  EXPECT_LT(ticks[0] - start, milliseconds(340));

  TTimer stopped;
  stopped.SetInterval(20);
  stopped.SetOnTimer([&] { ticks.push_back(steady_clock::now()); });
  stopped.SetEnabled(false);
  EXPECT_FALSE(stopped.Enabled());
  EXPECT_EQ(stopped.RemainingTime(), -1);
}

// Ticks re-armed from the last one would fall behind by their lateness, tick after tick.
TEST(Win32TimerTest, ShortIntervalsTickOnTheGridOfTheStart) {
  constexpr int kInterval = 20;
  TTimer timer;
  timer.SetInterval(kInterval);
  std::vector<steady_clock::duration> ticks;
  steady_clock::time_point start;
  timer.SetOnTimer([&] { ticks.push_back(steady_clock::now() - start); });
  start = steady_clock::now();
  timer.SetEnabled(true);
  RunLoopFor(milliseconds(1010));
  timer.SetEnabled(false);
  ASSERT_GE(ticks.size(), 45u);
  for (size_t n = 0; n < ticks.size(); ++n) {
    const auto since = std::chrono::duration_cast<std::chrono::microseconds>(ticks[n]).count();
    // A tick may be dropped when the loop is busy, never moved off the grid.
    const long long slot = (since + 5'000) / (kInterval * 1000);
    const long long lateness = since - slot * kInterval * 1000;
    EXPECT_GE(lateness, -1'000) << "tick " << n << " at " << since << " us";
    EXPECT_LE(lateness, 15'000) << "tick " << n << " at " << since << " us";
  }
}

TEST(Win32TimerTest, AHandlerThatStopsItsTimerGetsNoFurtherTick) {
  TTimer timer;
  timer.SetInterval(30);
  int ticks = 0;
  timer.SetOnTimer([&] {
    ++ticks;
    timer.SetEnabled(false);
  });
  timer.SetEnabled(true);
  RunLoopFor(milliseconds(300));
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(timer.RemainingTime(), -1);
}

// A gauge stops and starts its timers at every run; a tick of the old run that still waits in
// the queue must neither reach the handler nor hold back the new run's ticks.
TEST(Win32TimerTest, ARestartedTimerTicksOnlyOnTheGridOfItsNewStart) {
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
    RunLoopFor(milliseconds(5 * kInterval + 10));
    timer.SetEnabled(false);
    ASSERT_GE(ticks.size(), 3u) << "run " << run;
    EXPECT_GE(ticks.front(), milliseconds(kInterval - 1)) << "run " << run << ": an old tick came";
  }
}

TEST(Win32TimerTest, ARefusedTimerSaysSoFromTheLoopAndStaysDisabled) {
  std::vector<std::string> boxes;
  const auto previous = SetErrorBoxSink([&](const std::string& text) { boxes.push_back(text); });
  SetTimerRefusalForTesting(true);
  TTimer timer;
  timer.SetInterval(10);
  int ticks = 0;
  timer.SetOnTimer([&] { ++ticks; });
  timer.SetEnabled(true);
  SetTimerRefusalForTesting(false);
  EXPECT_FALSE(timer.Enabled());
  EXPECT_EQ(timer.RemainingTime(), -1);
  EXPECT_TRUE(boxes.empty()) << "shown before the failing code went on";
  RunLoopFor(milliseconds(60));
  EXPECT_EQ(boxes, std::vector<std::string>{"Not enough timers available"});
  EXPECT_EQ(ticks, 0);
  SetErrorBoxSink(previous);
}

}  // namespace
}  // namespace toolkit
