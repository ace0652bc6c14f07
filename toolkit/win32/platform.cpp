// The real sound, speech and error box behind the toolkit's stand-ins.
#include <windows.h>

#include "toolkit/shared/platform.h"
#include "toolkit/win32/accessible_object.h"
#include "toolkit/win32/native_control.h"
#include "toolkit/win32/program_name.h"
#include "toolkit/win32/wide.h"

namespace toolkit::internal {

void PlayDefaultSound() {
  // The system plays it on its own and returns at once.
  MessageBeep(0);
}

void AnnounceFrom(const TControl& source, const std::string& text) {
  if (HWND hwnd = HwndOf(source)) {
    AnnounceFrom(GetAncestor(hwnd, GA_ROOT), Widen(text));
  }
}

void ShowErrorBoxNow(const std::string& message) {
  MessageBoxW(nullptr, Widen(message).c_str(), ProgramName().c_str(), MB_OK | MB_ICONERROR);
}

}  // namespace toolkit::internal
