#include "toolkit/qt/ending.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <new>

namespace toolkit::internal {
namespace {

// Set before anything can fail, so that the line needs no memory of its own.
char program_name[256] = "";
// Read by EndWith on any thread, also from a fault handler.
std::atomic<int> standard_error{STDERR_FILENO};
std::terminate_handler previous_terminate = nullptr;
std::atomic_flag ending = ATOMIC_FLAG_INIT;

void WriteAll(int fd, const char* text, size_t size) {
  while (size > 0) {
    const ssize_t written = write(fd, text, size);
    if (written <= 0) {
      return;
    }
    text += written;
    size -= static_cast<size_t>(written);
  }
}

void OnTerminate() {
  if (const std::exception_ptr current = std::current_exception()) {
    try {
      std::rethrow_exception(current);
    } catch (const std::bad_alloc&) {
      EndWith(kOutOfMemory);
    } catch (...) {
    }
  }
  previous_terminate();
}

}  // namespace

void SetProgramName(const std::string& name) {
  const size_t size = std::min(name.size(), sizeof program_name - 1);
  name.copy(program_name, size);
  program_name[size] = '\0';
}

const char* ProgramName() {
  return program_name;
}

void SilenceStandardError() {
  const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
  const int saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
  if (null < 0 || saved < 0) {
    if (null >= 0)
      close(null);
    if (saved >= 0)
      close(saved);
    return;
  }
  standard_error.store(saved);
  dup2(null, STDERR_FILENO);
  close(null);
}

void RestoreStandardError() {
  const int saved = standard_error.load();
  if (saved == STDERR_FILENO) {
    return;
  }
  dup2(saved, STDERR_FILENO);
  // Switched before the copy is closed, so that a line written meanwhile is never lost.
  standard_error.store(STDERR_FILENO);
  close(saved);
}

void EndWith(std::string_view reason) {
  // Two threads can meet one failure at once (a broken Wayland connection came as two lines):
  // the first ends the program, and any other waits for that.
  if (ending.test_and_set()) {
    for (;;) {
      pause();
    }
  }
  // Put together on the stack, since memory may be what ran out, and written at once, so that
  // the line stays whole beside another thread's output.
  char line[1024];
  size_t size = 0;
  const auto append = [&line, &size](std::string_view part) {
    const size_t room = sizeof line - 1 - size;
    part = part.substr(0, room);
    part.copy(line + size, part.size());
    size += part.size();
  };
  append(program_name);
  append(": ");
  append(reason);
  line[size++] = '\n';
  WriteAll(standard_error.load(), line, size);
  _exit(1);
}

void EndUncaughtOutOfMemory() {
  if (previous_terminate == nullptr) {
    previous_terminate = std::set_terminate(OnTerminate);
  }
}

}  // namespace toolkit::internal
