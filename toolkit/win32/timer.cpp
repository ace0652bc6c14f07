// Each running timer has a thread that sleeps on a waitable timer until its next tick is due
// and posts the tick to the event loop. Every tick is due at the run's start plus a whole
// number of intervals, so lateness never adds up; a tick that comes while the loop has not
// taken the last one yet is dropped, and the next is due on the same grid.
#include "toolkit/timer.h"

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <system_error>
#include <thread>

#include "toolkit/error_box.h"
#include "toolkit/win32/event_loop.h"

namespace toolkit {

namespace {

bool refuse_timers_for_testing = false;

// Not in every SDK's headers: a timer as precise as the system's clock (Windows 10 1803 on).
constexpr DWORD kHighResolution = 0x00000002;

std::int64_t Now() {
  LARGE_INTEGER counter;
  QueryPerformanceCounter(&counter);
  return counter.QuadPart;
}

std::int64_t CountsPerSecond() {
  static const std::int64_t frequency = [] {
    LARGE_INTEGER value;
    QueryPerformanceFrequency(&value);
    return value.QuadPart;
  }();
  return frequency;
}

}  // namespace

void SetTimerRefusalForTesting(bool refuse) {
  refuse_timers_for_testing = refuse;
}

struct TTimer::Impl {
  ~Impl() { Stop(); }

  // False when the system refuses the handles or the thread.
  bool Start(TTimer* timer, int interval_ms);
  void Stop();
  void Run(std::int64_t interval, std::uintptr_t run);

  HANDLE waitable = nullptr;
  HANDLE stop = nullptr;
  std::thread thread;
  std::uintptr_t run = 0;
  std::atomic<std::int64_t> next_due{0};
  std::atomic<bool> tick_queued{false};
};

namespace {

// What a tick of each running timer does, by run, on the GUI thread; a tick of a run that has
// ended finds nothing.
std::map<std::uintptr_t, std::function<void()>>& Runs() {
  static std::map<std::uintptr_t, std::function<void()>> runs;
  return runs;
}

std::uintptr_t last_run = 0;

}  // namespace

bool TTimer::Impl::Start(TTimer* timer, int interval_ms) {
  waitable = CreateWaitableTimerExW(nullptr, nullptr, kHighResolution, TIMER_ALL_ACCESS);
  if (waitable == nullptr) {
    waitable = CreateWaitableTimerW(nullptr, FALSE, nullptr);
  }
  stop = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  if (waitable == nullptr || stop == nullptr) {
    Stop();
    return false;
  }
  run = ++last_run;
  const std::int64_t interval = CountsPerSecond() * interval_ms / 1000;
  const std::int64_t start = Now();
  next_due = start + interval;
  tick_queued = false;
  try {
    thread = std::thread([this, start, interval, id = run] {
      std::int64_t due = start + interval;
      for (;;) {
        const std::int64_t wait = due - Now();
        if (wait > 0) {
          // Relative, in 100 ns units: the clock of the day may be set meanwhile.
          LARGE_INTEGER relative;
          relative.QuadPart = -(wait * 10'000'000 / CountsPerSecond());
          if (relative.QuadPart == 0) {
            relative.QuadPart = -1;
          }
          SetWaitableTimer(waitable, &relative, 0, nullptr, nullptr, FALSE);
          const HANDLE handles[2] = {stop, waitable};
          if (WaitForMultipleObjects(2, handles, FALSE, INFINITE) != WAIT_OBJECT_0 + 1) {
            return;
          }
        } else if (WaitForSingleObject(stop, 0) == WAIT_OBJECT_0) {
          return;
        }
        if (!tick_queued.exchange(true)) {
          PostMessageW(internal::LoopWindow(), internal::kTimerTickMessage, id, 0);
        }
        // The next tick on the grid that is still to come.
        const std::int64_t late = Now() - due;
        due += interval * (late >= interval ? late / interval + 1 : 1);
        next_due = due;
      }
    });
  } catch (const std::system_error&) {
    Stop();
    return false;
  }
  Runs()[run] = [this, timer] {
    tick_queued = false;
    if (timer->on_timer_) {
      timer->on_timer_();
    }
  };
  return true;
}

void TTimer::Impl::Stop() {
  if (thread.joinable()) {
    SetEvent(stop);
    thread.join();
  }
  Runs().erase(run);
  run = 0;
  for (HANDLE* handle : {&waitable, &stop}) {
    if (*handle != nullptr) {
      CloseHandle(*handle);
      *handle = nullptr;
    }
  }
}

namespace internal {

void DeliverTimerTick(std::uintptr_t run) {
  const auto found = Runs().find(run);
  if (found == Runs().end()) {
    return;  // stopped since the tick was posted
  }
  // A copy: the handler may stop the timer, which drops the original.
  const std::function<void()> tick = found->second;
  tick();
}

}  // namespace internal

TTimer::TTimer(std::string name) : name_(std::move(name)), impl_(std::make_unique<Impl>()) {
  // The loop's window is made on this thread, before any timer's thread posts to it.
  internal::LoopWindow();
}

TTimer::~TTimer() = default;

void TTimer::SetInterval(int milliseconds) {
  if (milliseconds == interval_) {
    return;
  }
  interval_ = milliseconds;
  if (enabled_) {
    impl_->Stop();
    Start();
  }
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) {
    return;  // a running timer is never restarted by it
  }
  enabled_ = enabled;
  if (enabled) {
    Start();
  } else {
    impl_->Stop();
  }
}

int TTimer::RemainingTime() const {
  if (!enabled_ || impl_->run == 0) {
    return -1;
  }
  const std::int64_t left = impl_->next_due - Now();
  if (left <= 0) {
    return 0;
  }
  return static_cast<int>((left * 1000 + CountsPerSecond() - 1) / CountsPerSecond());
}

void TTimer::Start() {
  if (interval_ <= 0) {
    return;  // enabled, but a timer without an interval never ticks
  }
  if (refuse_timers_for_testing || !impl_->Start(this, interval_)) {
    enabled_ = false;
    ShowErrorBox("Not enough timers available");
  }
}

}  // namespace toolkit
