#include "toolkit/qt/stall_watch.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace toolkit::internal {
namespace {

// Looks further apart than this, the process itself was not running between them.
constexpr std::chrono::seconds kLongestLook{2};

// The thread's state letter from the kernel ('S' asleep, 'D' waiting for a disk, 'R'
// runnable); 0 when it cannot be read.
char StateOf(pid_t thread) {
  char path[64];
  std::snprintf(path, sizeof path, "/proc/self/task/%d/stat", static_cast<int>(thread));
  const int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    return 0;
  }
  char text[512];
  const ssize_t size = read(fd, text, sizeof text - 1);
  close(fd);
  if (size <= 0) {
    return 0;
  }
  text[size] = '\0';
  // "id (name) S ...", where the name itself may hold parentheses.
  const char* name_end = std::strrchr(text, ')');
  if (name_end == nullptr || name_end[1] != ' ') {
    return 0;
  }
  return name_end[2];
}

int64_t CpuTime(clockid_t clock) {
  timespec time{};
  if (clock_gettime(clock, &time) != 0) {
    return -1;
  }
  return int64_t{time.tv_sec} * 1000000000 + time.tv_nsec;
}

}  // namespace

StallWatch::StallWatch(pid_t thread, clockid_t cpu_clock, std::chrono::steady_clock::duration span)
    : thread_(thread),
      cpu_clock_(cpu_clock),
      span_(span),
      asleep_since_(Clock::now()),
      last_look_(asleep_since_) {}

bool StallWatch::Stalled() {
  const Clock::time_point now = Clock::now();
  const int64_t cpu_time = CpuTime(cpu_clock_);
  const bool asleep = StateOf(thread_) == 'S';
  if (!asleep || cpu_time < 0 || cpu_time != cpu_time_ || now - last_look_ > kLongestLook) {
    asleep_since_ = now;
  }
  cpu_time_ = cpu_time;
  last_look_ = now;
  return now - asleep_since_ >= span_;
}

}  // namespace toolkit::internal
