#include "toolkit/qt/start_up_faults.h"

#include <signal.h>

#include <iterator>
#include <string>
#include <string_view>

#include "toolkit/qt/ending.h"
#include "toolkit/qt/memory_limit.h"

namespace toolkit::internal {
namespace {

constexpr int kFaults[] = {SIGSEGV, SIGBUS};
struct sigaction previous[std::size(kFaults)];
bool guarding = false;

// Put together beforehand: the handler may not allocate.
char line[256];
size_t line_size = 0;

// The main thread's stack for the handler, as the fault may be that its stack could not grow
// within the limit. Other threads have none, and take the handler on their own stacks.
alignas(16) char handler_stack[64 * 1024];
stack_t previous_stack;

struct sigaction* PreviousFor(int signal) {
  for (size_t i = 0; i < std::size(kFaults); ++i) {
    if (kFaults[i] == signal) {
      return &previous[i];
    }
  }
  return nullptr;
}

void OnFault(int signal, siginfo_t* info, void*) {
  // Raised by the kernel for an instruction that faulted, on any thread.
  if (info->si_code > 0) {
    EndWith(std::string_view(line, line_size));
  }
  // Sent by someone: handled as it would have been, once this handler is left.
  sigaction(signal, PreviousFor(signal), nullptr);
  raise(signal);
}

bool IsOurs(int signal) {
  struct sigaction current = {};
  return sigaction(signal, nullptr, &current) == 0 && (current.sa_flags & SA_SIGINFO) != 0 &&
         current.sa_sigaction == OnFault;
}

}  // namespace

void GuardStartUp() {
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizer's own handler reports a fault with more than one line could.
  const bool ours_to_catch = false;
#else
  const bool ours_to_catch = true;
#endif
  const auto limit = AddressSpaceLimit();
  if (guarding || !ours_to_catch || !limit) {
    return;
  }
  const std::string text = std::string(kStartUpCrashed) + ": " + AddressSpaceLimitNote(*limit);
  line_size = text.copy(line, sizeof line);
  stack_t stack = {};
  stack.ss_sp = handler_stack;
  stack.ss_size = sizeof handler_stack;
  sigaltstack(&stack, &previous_stack);
  struct sigaction action = {};
  action.sa_sigaction = OnFault;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (size_t i = 0; i < std::size(kFaults); ++i) {
    sigaction(kFaults[i], &action, &previous[i]);
  }
  guarding = true;
}

void EndStartUpGuard() {
  if (!guarding) {
    return;
  }
  guarding = false;
  for (size_t i = 0; i < std::size(kFaults); ++i) {
    if (IsOurs(kFaults[i])) {
      sigaction(kFaults[i], &previous[i], nullptr);
    }
  }
  stack_t current = {};
  if (sigaltstack(nullptr, &current) == 0 && current.ss_sp == handler_stack) {
    sigaltstack(&previous_stack, nullptr);
  }
}

}  // namespace toolkit::internal
