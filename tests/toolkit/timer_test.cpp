// TTimer in real time, with loose bounds: its default interval, a fresh interval on enabling,
// no restart when Enabled or Interval is set to the value it has, precise ticks, and the error
// box when the system refuses a timer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <ostream>
#include <string>
#include <vector>

#include "toolkit/error_box.h"
#include "toolkit/timer.h"

namespace toolkit {
namespace {

// Generous against a loaded machine; the real accuracy is measured in the benchmark.
constexpr int kSlack = 250;

TEST(Timer, IsDisabledWithAnIntervalOfOneSecondWhenNotSet) {
  TTimer timer;
  EXPECT_EQ(timer.Interval(), 1000);
  EXPECT_FALSE(timer.Enabled());
  EXPECT_EQ(timer.RemainingTime(), -1);
}

TEST(Timer, EnablingStartsAFreshIntervalFromThatMoment) {
  TTimer timer;
  timer.SetEnabled(true);
  QTest::qWait(500);
  timer.SetEnabled(false);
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
  int ticks = 0;
  QElapsedTimer since_start;
  qint64 first_tick = -1;
  timer.SetOnTimer([&] {
    if (++ticks == 1) {
      first_tick = since_start.elapsed();
    }
  });
  timer.SetEnabled(true);
  since_start.start();
  QTest::qWait(500);
  GetParam().set_again(timer);
  EXPECT_TRUE(timer.Enabled());
  EXPECT_LT(timer.RemainingTime(), 500 + kSlack);
  ASSERT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }, 2000));
  EXPECT_NEAR(first_tick, 1000, kSlack);  // a restart would have put it at 1500
}

INSTANTIATE_TEST_SUITE_P(
    Setters, TimerNoRestartTest,
    ::testing::Values(NoRestartCase{"EnabledTrue", [](TTimer& t) { t.SetEnabled(true); }},
                      NoRestartCase{"SameInterval", [](TTimer& t) { t.SetInterval(1000); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Timer, ANewIntervalOnARunningTimerStartsItAfresh) {
  TTimer timer;
  timer.SetEnabled(true);
  QTest::qWait(500);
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
  QTest::qWait(400);
  EXPECT_EQ(ticks, 0);
}

TEST(Timer, TicksRepeatEveryIntervalUntilDisabled) {
  TTimer timer;
  timer.SetInterval(200);
  QElapsedTimer clock;
  std::vector<qint64> ticks;
  timer.SetOnTimer([&] { ticks.push_back(clock.elapsed()); });
  timer.SetEnabled(true);
  clock.start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return ticks.size() >= 4; }, 4000));
  timer.SetEnabled(false);
  for (std::size_t n = 0; n < ticks.size(); ++n) {
    EXPECT_NEAR(ticks[n], 200 * static_cast<qint64>(n + 1), kSlack) << "tick " << n + 1;
  }
  const std::size_t count = ticks.size();
  QTest::qWait(500);
  EXPECT_EQ(ticks.size(), count);
}

TEST(Timer, AHandlerCanDisableItsOwnTimer) {
  TTimer timer;
  timer.SetInterval(100);
  int ticks = 0;
  timer.SetOnTimer([&] {
    ++ticks;
    timer.SetEnabled(false);
  });
  timer.SetEnabled(true);
  QTest::qWait(450);
  EXPECT_EQ(ticks, 1);
  EXPECT_FALSE(timer.Enabled());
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
  EXPECT_TRUE(messages.empty());  // the code that enabled it goes on first
  QTest::qWait(300);
  EXPECT_EQ(messages, std::vector<std::string>{"Not enough timers available"});
  EXPECT_EQ(ticks, 0);

  // Once timers are to be had again, enabling works.
  SetTimerRefusalForTesting(false);
  timer.SetEnabled(true);
  EXPECT_TRUE(timer.Enabled());
  ASSERT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }, 1000));
  EXPECT_EQ(messages.size(), 1u);
}

TEST(TimerRefusal, WithoutASinkTheErrorBoxIsAMessageBoxThatTheProgramOutlives) {
  TTimer timer;
  std::string shown;
  // The box is modal: look at it and close it from within its own event loop.
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, &closer, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      shown = box->text().toStdString();
      box->accept();
    }
  });
  closer.start(50);
  SetTimerRefusalForTesting(true);
  timer.SetEnabled(true);
  SetTimerRefusalForTesting(false);
  EXPECT_FALSE(timer.Enabled());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.empty(); }, 3000));
  EXPECT_EQ(shown, "Not enough timers available");
  QTest::qWait(100);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace toolkit
