// The event loop's own work. Keys that concern the whole window are taken before the focused
// control sees them: Tab and Shift+Tab run the form's tab chain, Alt with a letter a panel's
// mnemonic. Calls and timer ticks reach the loop through a message-only window.
#pragma once

#include <windows.h>

#include <cstdint>

namespace toolkit::internal {

// Translates and dispatches one message of the loop.
void DispatchLoopMessage(MSG& message);

// The message a timer's thread posts for a tick, and where it posts it.
inline constexpr UINT kTimerTickMessage = WM_APP + 1;
HWND LoopWindow();
// Runs the tick of the timer run that the thread posted it for; defined with the timers.
void DeliverTimerTick(std::uintptr_t run);

}  // namespace toolkit::internal
