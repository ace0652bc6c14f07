#include "toolkit/qt/font_setup.h"

#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <iterator>
#include <mutex>
#include <optional>
#include <string>

#include "toolkit/qt/ending.h"
#include "toolkit/qt/memory_limit.h"
#include "toolkit/qt/stall_watch.h"

namespace toolkit::internal {
namespace {

// The thread inside FcInit, 0 when none is; read by the fault handler.
std::atomic<pid_t> reading_thread{0};
static_assert(std::atomic<pid_t>::is_always_lock_free);

// Set when FcInit has returned.
std::mutex done_mutex;
std::condition_variable done_changed;
bool done = false;

// A first font cache for many fonts takes seconds of work, but the reading is never asleep for
// long without running.
constexpr std::chrono::milliseconds kLookEvery{500};
constexpr std::chrono::seconds kStalledFor{10};

constexpr int kFaults[] = {SIGSEGV, SIGBUS};
struct sigaction previous[std::size(kFaults)];

struct sigaction* PreviousFor(int signal) {
  for (size_t i = 0; i < std::size(kFaults); ++i) {
    if (kFaults[i] == signal) {
      return &previous[i];
    }
  }
  return nullptr;
}

pid_t ThisThread() {
  return static_cast<pid_t>(syscall(SYS_gettid));
}

void OnFault(int signal, siginfo_t* info, void*) {
  // A fault the kernel raised on the reading thread itself (not a signal someone sent).
  if (info->si_code > 0 && reading_thread.load() == ThisThread()) {
    EndWith(kFontSetupCrashed);
  }
  // Anyone else's: what was there before takes it, as the faulting instruction runs again on
  // return, or as a sent signal is raised again once this handler is left.
  sigaction(signal, PreviousFor(signal), nullptr);
  if (info->si_code <= 0) {
    raise(signal);
  }
}

}  // namespace

void SetUpFonts() {
  struct sigaction action = {};
  action.sa_sigaction = OnFault;
  action.sa_flags = SA_SIGINFO;
  sigemptyset(&action.sa_mask);
  reading_thread.store(ThisThread());
  for (size_t i = 0; i < std::size(kFaults); ++i) {
    sigaction(kFaults[i], &action, &previous[i]);
  }
  const FcBool read = FcInit();
  for (size_t i = 0; i < std::size(kFaults); ++i) {
    sigaction(kFaults[i], &previous[i], nullptr);
  }
  reading_thread.store(0);
  if (!read) {
    EndWith(kFontSetupFailed);
  }
  {
    const std::lock_guard lock(done_mutex);
    done = true;
  }
  done_changed.notify_all();
}

void AwaitFontSetup(std::thread& setup) {
  const auto limit = AddressSpaceLimit();
  clockid_t cpu_clock{};
  if (limit && pthread_getcpuclockid(setup.native_handle(), &cpu_clock) == 0) {
    const std::string stalled =
        std::string(kFontSetupStalled) + ": " + AddressSpaceLimitNote(*limit);
    std::optional<StallWatch> watch;
    std::unique_lock lock(done_mutex);
    while (!done_changed.wait_for(lock, kLookEvery, [] { return done; })) {
      const pid_t reading = reading_thread.load();
      if (reading == 0) {
        continue;  // not inside FcInit yet
      }
      if (!watch) {
        watch.emplace(reading, cpu_clock, kStalledFor);
      }
      if (watch->Stalled()) {
        EndWith(stalled);
      }
    }
  }
  setup.join();
}

}  // namespace toolkit::internal
