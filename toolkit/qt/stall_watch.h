// Tells a thread that waits for ever from one that is only slow. It has stalled when, looked at
// now and then over a whole span, it was asleep each time (neither runnable nor waiting for a
// disk) and did not run at all in between. Work that takes long, such as fontconfig building
// its first font cache, runs or reads the whole time, and a machine too busy to schedule the
// thread leaves it runnable. A pause of the whole process, under a debugger or a suspended
// machine, starts the span anew.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <ctime>

namespace toolkit::internal {

class StallWatch {
 public:
  // Of the thread with the given id (as gettid gives) and processor-time clock.
  StallWatch(pid_t thread, clockid_t cpu_clock, std::chrono::steady_clock::duration span);

  // Looks at the thread now; true once it has stalled for the span.
  bool Stalled();

 private:
  using Clock = std::chrono::steady_clock;

  const pid_t thread_;
  const clockid_t cpu_clock_;
  const Clock::duration span_;
  int64_t cpu_time_ = -1;
  Clock::time_point asleep_since_;
  Clock::time_point last_look_;
};

}  // namespace toolkit::internal
