// Each timer has one thread of its own, made at its first start and kept until the timer goes,
// so that starting and stopping a gauge costs the event loop no thread's creation or join. The
// thread sleeps on a waitable timer until just before the next tick of the current run is due,
// yields until it is, and posts the tick to the event loop. Every tick is due at the run's start
// plus a whole number of intervals, so lateness never adds up; a tick that comes while the loop has
// not taken the last one of the same run yet is dropped, and the next is due on the same grid.
#include <windows.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "toolkit/shared/native_timer.h"
#include "toolkit/shared/tick_grid.h"
#include "toolkit/win32/event_loop.h"
#include "toolkit/win32/system_functions.h"

namespace toolkit::internal {

namespace {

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

// What a tick of each running timer does, by run, on the GUI thread; a tick of a run that has
// ended finds nothing.
std::map<std::uintptr_t, std::function<void()>>& Runs() {
  static std::map<std::uintptr_t, std::function<void()>> runs;
  return runs;
}

std::uintptr_t last_run = 0;

class Win32Timer final : public NativeTimer {
 public:
  explicit Win32Timer(std::function<void()> tick) : tick_(std::move(tick)) {
    // The loop's window is made on this thread, before any timer's thread posts to it.
    LoopWindow();
  }
  ~Win32Timer() override;

  // False when the system refuses the handles or the thread.
  bool Begin(int interval_ms) override;
  void End() override;
  int Remaining() const override;

 private:
  bool MakeThread();
  void Run();

  std::function<void()> tick_;
  HANDLE waitable_ = nullptr;
  // Set when the schedule changes: a run starts or stops, or the timer goes.
  HANDLE changed_ = nullptr;
  std::thread thread_;

  // The schedule, shared with the thread: the current run (0 when stopped) and its grid.
  std::mutex mutex_;
  std::uintptr_t run_ = 0;
  std::int64_t due_ = 0;
  std::int64_t interval_ = 0;
  bool ending_ = false;

  std::atomic<std::int64_t> next_due_{0};
  // The run whose tick waits in the loop's queue, 0 when none does.
  std::atomic<std::uintptr_t> queued_run_{0};
};

Win32Timer::~Win32Timer() {
  End();
  if (thread_.joinable()) {
    {
      std::lock_guard lock(mutex_);
      ending_ = true;
    }
    SetEvent(changed_);
    thread_.join();
  }
  for (HANDLE handle : {waitable_, changed_}) {
    if (handle != nullptr) {
      CloseHandle(handle);
    }
  }
}

bool Win32Timer::MakeThread() {
  if (thread_.joinable()) {
    return true;
  }
  if (waitable_ == nullptr) {
    waitable_ = CreatePreciseWaitableTimer();
  }
  if (changed_ == nullptr) {
    changed_ = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  }
  if (waitable_ == nullptr || changed_ == nullptr) {
    return false;
  }
  try {
    thread_ = std::thread([this] { Run(); });
  } catch (const std::system_error&) {
    return false;
  }
  return true;
}

void Win32Timer::Run() {
  for (;;) {
    std::uintptr_t current;
    std::int64_t when;
    {
      std::lock_guard lock(mutex_);
      if (ending_) {
        return;
      }
      current = run_;
      when = due_;
    }
    if (current == 0) {
      WaitForSingleObject(changed_, INFINITE);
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
      SetWaitableTimer(waitable_, &relative, 0, nullptr, nullptr, FALSE);
      const HANDLE handles[2] = {changed_, waitable_};
      if (WaitForMultipleObjects(2, handles, FALSE, INFINITE) != WAIT_OBJECT_0 + 1) {
        CancelWaitableTimer(waitable_);
        continue;  // the schedule changed: read it again
      }
    }
    while (Now() < when) {
      SwitchToThread();
    }
    std::lock_guard lock(mutex_);
    if (run_ != current) {
      continue;  // stopped or restarted while this tick came due
    }
    std::uintptr_t none = 0;
    if (queued_run_.compare_exchange_strong(none, current)) {
      PostMessageW(LoopWindow(), kTimerTickMessage, current, 0);
    }
    due_ = NextTickDue(due_, interval_, Now());
    next_due_ = due_;
  }
}

bool Win32Timer::Begin(int interval_ms) {
  // The run starts when it is asked to, not once its thread is ready: a timer's first start
  // makes the thread, which takes a millisecond and more under Wine.
  const std::int64_t started = Now();
  if (!MakeThread()) {
    return false;
  }
  const std::uintptr_t id = ++last_run;
  {
    std::lock_guard lock(mutex_);
    run_ = id;
    interval_ = CountsPerSecond() * interval_ms / 1000;
    due_ = started + interval_;
    next_due_ = due_;
    // A tick of an earlier run may still wait in the queue; it is dropped when it comes.
    queued_run_ = 0;
  }
  Runs()[id] = [this, id] {
    std::uintptr_t delivered = id;
    queued_run_.compare_exchange_strong(delivered, 0);
    tick_();
  };
  SetEvent(changed_);
  return true;
}

void Win32Timer::End() {
  std::uintptr_t ended;
  {
    std::lock_guard lock(mutex_);
    ended = run_;
    run_ = 0;
  }
  if (ended == 0) {
    return;
  }
  Runs().erase(ended);
  SetEvent(changed_);
}

int Win32Timer::Remaining() const {
  const std::int64_t left = next_due_ - Now();
  if (left <= 0) {
    return 0;
  }
  return static_cast<int>((left * 1000 + CountsPerSecond() - 1) / CountsPerSecond());
}

}  // namespace

std::unique_ptr<NativeTimer> MakeNativeTimer(std::function<void()> tick) {
  return std::make_unique<Win32Timer>(std::move(tick));
}

void DeliverTimerTick(std::uintptr_t run) {
  const auto found = Runs().find(run);
  if (found == Runs().end()) {
    return;  // stopped since the tick was posted
  }
  // A copy: the handler may stop the timer, which drops the original.
  const std::function<void()> tick = found->second;
  tick();
}

}  // namespace toolkit::internal
