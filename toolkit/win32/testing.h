// For the Win32 back-end's tests only: the window behind a control, and the event loop run
// for a while, as Application.Run runs it.
#pragma once

#include <windows.h>

#include <chrono>

#include "toolkit/control.h"
#include "toolkit/win32/event_loop.h"
#include "toolkit/win32/native_control.h"

namespace toolkit::testing {

inline HWND HwndOf(const TControl& control) {
  return internal::HwndOf(control);
}

// Dispatches the messages that come within the time, as the program's loop does.
inline void RunLoopFor(std::chrono::milliseconds duration) {
  const auto end = std::chrono::steady_clock::now() + duration;
  for (;;) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      internal::DispatchLoopMessage(message);
    }
    const auto left = end - std::chrono::steady_clock::now();
    if (left <= std::chrono::steady_clock::duration::zero()) {
      return;
    }
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(left);
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(wait.count()), QS_ALLINPUT);
  }
}

}  // namespace toolkit::testing
