#include "toolkit/application.h"

#include <windows.h>

#include "toolkit/win32/event_loop.h"
#include "toolkit/win32/program_name.h"
#include "toolkit/win32/system_functions.h"
#include "toolkit/win32/wide.h"

namespace toolkit {

TApplication Application;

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

namespace {

// The file's name without its folder and ".exe".
std::wstring BaseName(const char* path) {
  std::wstring name = internal::Widen(path != nullptr ? path : "");
  const auto slash = name.find_last_of(L"\\/");
  if (slash != std::wstring::npos) {
    name.erase(0, slash + 1);
  }
  const auto dot = name.rfind(L'.');
  if (dot != std::wstring::npos && dot > 0 && _wcsicmp(name.c_str() + dot, L".exe") == 0) {
    name.erase(dot);
  }
  return name;
}

}  // namespace

void TApplication::Initialize(int argc, char** argv) {
  if (const std::wstring name = BaseName(argc > 0 ? argv[0] : nullptr); !name.empty()) {
    internal::SetProgramName(name);
  }
  // The manifest asks for this already; where it is missing (a test run), the windows still
  // scale with each monitor's dpi, as far as the system can.
  internal::BecomeDpiAware();
  internal::LoopWindow();
}

int TApplication::Run() {
  int code = 0;
  if (!forms_.empty()) {
    forms_.front()->Show();
    MSG message;
    BOOL got;
    while ((got = GetMessageW(&message, nullptr, 0, 0)) > 0) {
      internal::DispatchLoopMessage(message);
    }
    code = got == 0 ? static_cast<int>(message.wParam) : 1;
  }
  Terminate();
  return code;
}

void TApplication::Terminate() {
  while (!forms_.empty()) {
    forms_.pop_back();
  }
}

}  // namespace toolkit
