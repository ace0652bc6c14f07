// The calls that Windows after 7 added, found in the system's DLLs when the program runs, so
// that the .exe still loads on Windows 7 SP1: each is used where the system has it, and the
// older system's way taken where it has not. Nothing else in the back-end calls them directly
// (the back-end is compiled for Windows 7's headers, which do not declare them).
#pragma once

#include <windows.h>

namespace toolkit::internal {

// Per-monitor DPI awareness, second version (Windows 10 1703), else per monitor (8.1), else
// the system's DPI (Vista and 7). Refused, and harmless, where the manifest has set it.
void BecomeDpiAware();
// The DPI of the window's monitor (Windows 10 1607, or 8.1's for its monitor), else the system's.
UINT DpiOfWindow(HWND hwnd);
// A system metric at the DPI (Windows 10 1607), else the system's own scaled to it.
int SystemMetricForDpi(int metric, UINT dpi);
// A metric of the window's frame or scroll bars at the DPI (Windows 10 1607), else the system's
// own: before, the system drew them at its DPI whatever the monitor's.
int FrameMetricForDpi(int metric, UINT dpi);
// The window's rectangle for a client rectangle, with the frame at the DPI (Windows 10 1607),
// else the frame the system draws at its own DPI.
void AdjustWindowRectForDpi(RECT* rect, DWORD style, DWORD ex_style, UINT dpi);
// A waitable timer as precise as the system's clock (Windows 10 1803), else an ordinary one.
HANDLE CreatePreciseWaitableTimer();

// For tests of the older systems' ways: from now on, none of the newer calls is found.
void FindNoNewerFunctionsForTesting();

}  // namespace toolkit::internal
