#include "toolkit/qt/font_setup.h"

#include <fontconfig/fontconfig.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <iterator>

#include "toolkit/qt/ending.h"

namespace toolkit::internal {
namespace {

// The thread inside FcInit, 0 when none is; read by the fault handler.
std::atomic<pid_t> reading_thread{0};
static_assert(std::atomic<pid_t>::is_always_lock_free);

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
}

}  // namespace toolkit::internal
