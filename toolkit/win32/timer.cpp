// Each timer has one thread of its own, made at its first start and kept until the timer goes,
// so that starting and stopping a gauge costs the event loop no thread's creation or join. The
// thread sleeps on a waitable timer until just before the next tick of the current run is due,
// yields until it is, and posts the tick to the event loop. Every tick is due at the run's start
// plus a whole number of intervals, so lateness never adds up; a tick that comes while the loop has
// not taken the last one of the same run yet is dropped, and the next is due on the same grid.
#include "toolkit/timer.h"

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>

#include "toolkit/error_box.h"
#include "toolkit/win32/event_loop.h"
#include "toolkit/win32/system_functions.h"

namespace toolkit {

namespace {

bool refuse_timers_for_testing = false;

constexpr std::int64_t kWakeEarlyMs = 2;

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
  ~Impl();

  // False when the system refuses the handles or the thread.
  bool Start(TTimer* timer, int interval_ms);
  void Stop();
  bool MakeThread();
  void Run();

  HANDLE waitable = nullptr;
  // Set when the schedule changes: a run starts or stops, or the timer goes.
  HANDLE changed = nullptr;
  std::thread thread;

  // The schedule, shared with the thread: the current run (0 when stopped) and its grid.
  std::mutex mutex;
  std::uintptr_t run = 0;
  std::int64_t due = 0;
  std::int64_t interval = 0;
  bool ending = false;

  std::atomic<std::int64_t> next_due{0};
  // The run whose tick waits in the loop's queue, 0 when none does.
  std::atomic<std::uintptr_t> queued_run{0};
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

TTimer::Impl::~Impl() {
  Stop();
  if (thread.joinable()) {
    {
      std::lock_guard lock(mutex);
      ending = true;
    }
    SetEvent(changed);
    thread.join();
  }
  for (HANDLE handle : {waitable, changed}) {
    if (handle != nullptr) {
      CloseHandle(handle);
    }
  }
}

bool TTimer::Impl::MakeThread() {
  if (thread.joinable()) {
    return true;
  }
  if (waitable == nullptr) {
    waitable = internal::CreatePreciseWaitableTimer();
  }
  if (changed == nullptr) {
    changed = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  }
  if (waitable == nullptr || changed == nullptr) {
    return false;
  }
  try {
    thread = std::thread([this] { Run(); });
  } catch (const std::system_error&) {
    return false;
  }
  return true;
}

void TTimer::Impl::Run() {
  for (;;) {
    std::uintptr_t current;
    std::int64_t when;
    {
      std::lock_guard lock(mutex);
      if (ending) {
        return;
      }
      current = run;
      when = due;
    }
    if (current == 0) {
      WaitForSingleObject(changed, INFINITE);
      continue;
    }
    // The waitable timer wakes up to a millisecond or two late (under Wine, and on Windows
    // without its high resolution timers): it is set to wake this much early, and the rest of
    // the wait is spent yielding, so that the tick goes out when it is due.
    const std::int64_t wait = when - Now() - CountsPerSecond() * kWakeEarlyMs / 1000;
    if (wait > 0) {
      // Relative, in 100 ns units: the clock of the day may be set meanwhile.
      LARGE_INTEGER relative;
      relative.QuadPart = -(wait * 10'000'000 / CountsPerSecond());
      if (relative.QuadPart == 0) {
        relative.QuadPart = -1;
      }
      SetWaitableTimer(waitable, &relative, 0, nullptr, nullptr, FALSE);
      const HANDLE handles[2] = {changed, waitable};
      if (WaitForMultipleObjects(2, handles, FALSE, INFINITE) != WAIT_OBJECT_0 + 1) {
        CancelWaitableTimer(waitable);
        continue;  // the schedule changed: read it again
      }
    }
    while (Now() < when) {
      SwitchToThread();
    }
    std::lock_guard lock(mutex);
    if (run != current) {
      continue;  // stopped or restarted while this tick came due
    }
    std::uintptr_t none = 0;
    if (queued_run.compare_exchange_strong(none, current)) {
      PostMessageW(internal::LoopWindow(), internal::kTimerTickMessage, current, 0);
    }
    // The next tick on the grid that is still to come.
    const std::int64_t late = Now() - due;
    due += interval * (late >= interval ? late / interval + 1 : 1);
    next_due = due;
  }
}

bool TTimer::Impl::Start(TTimer* timer, int interval_ms) {
  // The run starts when it is asked to, not once its thread is ready: a timer's first start
  // makes the thread, which takes a millisecond and more under Wine.
  const std::int64_t started = Now();
  if (!MakeThread()) {
    return false;
  }
  const std::uintptr_t id = ++last_run;
  {
    std::lock_guard lock(mutex);
    run = id;
    interval = CountsPerSecond() * interval_ms / 1000;
    due = started + interval;
    next_due = due;
    // A tick of an earlier run may still wait in the queue; it is dropped when it comes.
    queued_run = 0;
  }
  Runs()[id] = [this, timer, id] {
    std::uintptr_t delivered = id;
    queued_run.compare_exchange_strong(delivered, 0);
    if (timer->on_timer_) {
      timer->on_timer_();
    }
  };
  SetEvent(changed);
  return true;
}

void TTimer::Impl::Stop() {
  std::uintptr_t ended;
  {
    std::lock_guard lock(mutex);
    ended = run;
    run = 0;
  }
  if (ended == 0) {
    return;
  }
  Runs().erase(ended);
  SetEvent(changed);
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
