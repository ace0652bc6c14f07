// Measures how late the gauges' ticks arrive against their schedule, in the real window under
// the real event loop: gauge 1 run after run, and gauge 2 for the given number of seconds.
//
// Each tick's lateness is its arrival time minus (start of its run + n x its interval). The step
// ticks of gauge 1 and gauge 2 and the limit ticks (expiries) of gauge 1 are reported apart.
// It uses only the toolkit's API, so that it measures either back-end: the Qt one on Linux and
// the Win32 one in the Windows build.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "toolkit/application.h"
#include "toolkit/button.h"
#include "toolkit/sound.h"
#include "toolkit/testing/hooks.h"
#include "toolkit/timer.h"
#include "ui/Unit1.h"
#include "ui/find_control.h"

namespace {

using Clock = std::chrono::steady_clock;

// A tick's lateness and when it came, in seconds since the measurement began, so that the
// latest ticks can be told apart: the first ones after the window appears, or any.
struct Tick {
  double lateness_ms;
  double at_s;
};

struct Series {
  std::vector<Tick> ticks;
  void Add(double ms, double at_s) { ticks.push_back({ms, at_s}); }
  void Print(const char* what) const {
    if (ticks.empty()) {
      std::printf("%-28s no ticks\n", what);
      return;
    }
    std::vector<Tick> sorted = ticks;
    std::sort(sorted.begin(), sorted.end(),
              [](const Tick& a, const Tick& b) { return a.lateness_ms < b.lateness_ms; });
    std::printf("%-28s ticks %4zu  median %6.2f ms  max %6.2f ms  min %6.2f ms\n", what,
                sorted.size(), sorted[sorted.size() / 2].lateness_ms, sorted.back().lateness_ms,
                sorted.front().lateness_ms);
    std::printf("%-28s latest:", "");
    for (std::size_t i = 0; i < std::min<std::size_t>(3, sorted.size()); ++i) {
      const Tick& tick = sorted[sorted.size() - 1 - i];
      std::printf("  %.2f ms at %.1f s", tick.lateness_ms, tick.at_s);
    }
    std::printf("\n");
  }
};

double MsSince(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// One gauge's schedule: when its run started and how many steps it has taken.
struct Run {
  Clock::time_point started;
  int steps = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 190;
  toolkit::SetBeepSink([] {});  // timing only; the sound path is a worker thread anyway
  toolkit::Application.Initialize(argc, argv);
  toolkit::Application.CreateForm(ui::Form1);
  ui::TForm1& form = *ui::Form1;

  auto& start1 = ui::FindAs<toolkit::TButton>(form, "btn2");
  auto& start2 = ui::FindAs<toolkit::TButton>(form, "btn3");
  Run run1, run2;
  Clock::time_point began;
  Series steps1, steps2, expiries1;

  auto wrap = [&form](const std::string& timer, std::function<void(Clock::time_point)> before,
                      std::function<void()> handler) {
    form.Timer(timer).SetOnTimer([before, handler] {
      before(Clock::now());
      handler();
    });
  };
  wrap(
      "tmr1",
      [&](auto now) {
        ++run1.steps;
        steps1.Add(MsSince(run1.started + std::chrono::milliseconds(1000 * run1.steps), now),
                   MsSince(began, now) / 1000);
      },
      [&] { form.tmr1Timer(); });
  wrap(
      "tmr2",
      [&](auto now) {
        expiries1.Add(MsSince(run1.started + std::chrono::milliseconds(30000), now),
                      MsSince(began, now) / 1000);
      },
      [&] {
        form.tmr2Timer();
        // Straight into the next run, so that one measurement covers many runs.
        run1 = Run{Clock::now()};
        start1.Click();
      });
  wrap(
      "tmr3",
      [&](auto now) {
        ++run2.steps;
        steps2.Add(MsSince(run2.started + std::chrono::milliseconds(10000 * run2.steps), now),
                   MsSince(began, now) / 1000);
      },
      [&] { form.tmr3Timer(); });

  // The runs start once the window is up, and the measurement ends by closing it, half a second
  // after the last whole second: closed on a tick's second, the close's own work made that
  // tick late.
  toolkit::TTimer begin, end;
  begin.SetInterval(500);
  begin.SetOnTimer([&] {
    begin.SetEnabled(false);
    began = Clock::now();
    run1 = Run{began};
    start1.Click();
    run2 = Run{Clock::now()};
    start2.Click();
  });
  end.SetInterval(1000 + seconds * 1000);
  end.SetOnTimer([&] {
    end.SetEnabled(false);
    form.Close();
  });
  begin.SetEnabled(true);
  end.SetEnabled(true);
  const int code = toolkit::Application.Run();

  std::printf("gauge timing over %d s:\n", seconds);
  steps1.Print("gauge 1 steps (1 s)");
  expiries1.Print("gauge 1 ends (30 s)");
  steps2.Print("gauge 2 steps (10 s)");
  return code;
}
