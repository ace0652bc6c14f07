// Linked into a test program, makes it run as on Windows 7 SP1: the calls that later Windows
// added are not found, so the back-end takes the older systems' ways (the system's DPI, the
// metrics and frame at that DPI, the waitable timer without high resolution). Set before main,
// so before the back-end asks for any of them.
#include "toolkit/win32/system_functions.h"

namespace {

const bool as_windows7 = [] {
  toolkit::internal::FindNoNewerFunctionsForTesting();
  return true;
}();

}  // namespace
