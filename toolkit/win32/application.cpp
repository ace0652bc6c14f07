#include "toolkit/application.h"

#include <windows.h>

#include "toolkit/shared/base_name.h"
#include "toolkit/shared/platform.h"
#include "toolkit/win32/event_loop.h"
#include "toolkit/win32/program_name.h"
#include "toolkit/win32/system_functions.h"
#include "toolkit/win32/wide.h"

namespace toolkit {

namespace internal {

namespace {
std::wstring& StoredName() {
  static std::wstring name = L"quiz-scoreboard";
  return name;
}
}  // namespace

const std::wstring& ProgramName() {
  return StoredName();
}

void SetProgramName(std::wstring name) {
  StoredName() = std::move(name);
}

}  // namespace internal

void TApplication::Initialize(int argc, char** argv) {
  if (const std::string name = internal::BaseName(argc > 0 ? argv[0] : nullptr); !name.empty()) {
    internal::SetProgramName(internal::Widen(name));
  }
  // The manifest asks for this already; where it is missing (a test run), the windows still
  // scale with each monitor's dpi, as far as the system can.
  internal::BecomeDpiAware();
  internal::LoopWindow();
}

namespace internal {

int RunEventLoop() {
  MSG message;
  BOOL got;
  while ((got = GetMessageW(&message, nullptr, 0, 0)) > 0) {
    DispatchLoopMessage(message);
  }
  return got == 0 ? static_cast<int>(message.wParam) : 1;
}

void EndEventLoop() {
  // Nothing to end: the loop needs no more than its window, which goes with the program.
}

}  // namespace internal

}  // namespace toolkit
