// Crashes while the program starts under an address-space limit. Under one, Qt and the
// libraries below it meet failed allocations that they do not check (the session bus of the
// accessibility bridge, the buffer of the window's icon, a font pattern) and crash, on whatever
// thread they are. From the application's set-up until its main window's first frame, such a
// crash ends the program with one line that says so and names the limit. Without a limit
// nothing is caught: a crash there is a fault to be seen with its core dump; nor after the
// start, when the handlers that were there before are back.
#pragma once

namespace toolkit::internal {

// What the line says, before the limit.
inline constexpr char kStartUpCrashed[] = "сбой при запуске";

// Catches the crashes from here on, when the process runs under a limit; only once.
void GuardStartUp();
// Gives the faults back to the handlers that were there before, where nothing has changed them
// meanwhile.
void EndStartUpGuard();

}  // namespace toolkit::internal
