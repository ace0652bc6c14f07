#include "toolkit/win32/system_functions.h"

#include <shellscalingapi.h>

namespace toolkit::internal {

namespace {

bool find_none_for_testing = false;

// The function of that name in a DLL of the system folder, nullptr where the system has none.
template <typename Function>
Function* Find(const wchar_t* dll, const char* name) {
  if (find_none_for_testing) {
    return nullptr;
  }
  HMODULE module = GetModuleHandleW(dll);
  if (module == nullptr) {
    // Only from the system folder: shcore.dll is no DLL of Windows 7, and one lying beside the
    // program must not be loaded in its place.
    module = LoadLibraryExW(dll, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  }
  if (module == nullptr) {
    return nullptr;
  }
  // Through void(*)(), the one function pointer type that any other converts to unwarned.
  return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

// Windows 10 1607 (AdjustWindowRectExForDpi, GetDpiForWindow, GetSystemMetricsForDpi) and 1703
// (SetProcessDpiAwarenessContext); Windows 8.1 (shcore's SetProcessDpiAwareness, GetDpiForMonitor).
using SetProcessDpiAwarenessContextCall = BOOL WINAPI(HANDLE context);
using SetProcessDpiAwarenessCall = HRESULT WINAPI(PROCESS_DPI_AWARENESS awareness);
using GetDpiForWindowCall = UINT WINAPI(HWND hwnd);
using GetDpiForMonitorCall = HRESULT WINAPI(HMONITOR monitor, MONITOR_DPI_TYPE type, UINT* x,
                                            UINT* y);
using GetSystemMetricsForDpiCall = int WINAPI(int metric, UINT dpi);
using AdjustWindowRectExForDpiCall = BOOL WINAPI(RECT* rect, DWORD style, BOOL menu, DWORD ex_style,
                                                 UINT dpi);

// DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2, which Windows 7's headers lack.
const HANDLE kPerMonitorAwareV2 = reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-4));
// CREATE_WAITABLE_TIMER_HIGH_RESOLUTION; earlier systems refuse it as an unknown flag.
constexpr DWORD kHighResolutionTimer = 0x00000002;

// Set at sign-in: the same for every monitor and for the whole run.
UINT SystemDpi() {
  static const UINT dpi = [] {
    HDC screen = GetDC(nullptr);
    const int pixels = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return pixels > 0 ? static_cast<UINT>(pixels) : UINT{USER_DEFAULT_SCREEN_DPI};
  }();
  return dpi;
}

}  // namespace

void FindNoNewerFunctionsForTesting() {
  find_none_for_testing = true;
}

void BecomeDpiAware() {
  if (auto* set_context =
          Find<SetProcessDpiAwarenessContextCall>(L"user32.dll", "SetProcessDpiAwarenessContext")) {
    set_context(kPerMonitorAwareV2);
  } else if (auto* set_awareness =
                 Find<SetProcessDpiAwarenessCall>(L"shcore.dll", "SetProcessDpiAwareness")) {
    set_awareness(PROCESS_PER_MONITOR_DPI_AWARE);
  } else {
    SetProcessDPIAware();
  }
}

UINT DpiOfWindow(HWND hwnd) {
  static auto* const for_window = Find<GetDpiForWindowCall>(L"user32.dll", "GetDpiForWindow");
  static auto* const for_monitor = Find<GetDpiForMonitorCall>(L"shcore.dll", "GetDpiForMonitor");
  UINT dpi = 0;
  if (for_window != nullptr) {
    dpi = for_window(hwnd);
  } else if (for_monitor != nullptr) {
    UINT y = 0;
    if (FAILED(for_monitor(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST), MDT_EFFECTIVE_DPI,
                           &dpi, &y))) {
      dpi = 0;
    }
  }
  return dpi != 0 ? dpi : SystemDpi();
}

namespace {
GetSystemMetricsForDpiCall* MetricsForDpi() {
  static auto* const for_dpi =
      Find<GetSystemMetricsForDpiCall>(L"user32.dll", "GetSystemMetricsForDpi");
  return for_dpi;
}
}  // namespace

int SystemMetricForDpi(int metric, UINT dpi) {
  if (auto* for_dpi = MetricsForDpi()) {
    return for_dpi(metric, dpi);
  }
  return MulDiv(GetSystemMetrics(metric), static_cast<int>(dpi), static_cast<int>(SystemDpi()));
}

int FrameMetricForDpi(int metric, UINT dpi) {
  if (auto* for_dpi = MetricsForDpi()) {
    return for_dpi(metric, dpi);
  }
  return GetSystemMetrics(metric);
}

void AdjustWindowRectForDpi(RECT* rect, DWORD style, DWORD ex_style, UINT dpi) {
  static auto* const for_dpi =
      Find<AdjustWindowRectExForDpiCall>(L"user32.dll", "AdjustWindowRectExForDpi");
  if (for_dpi == nullptr || !for_dpi(rect, style, FALSE, ex_style, dpi)) {
    AdjustWindowRectEx(rect, style, FALSE, ex_style);
  }
}

HANDLE CreatePreciseWaitableTimer() {
  HANDLE timer = nullptr;
  if (!find_none_for_testing) {
    timer = CreateWaitableTimerExW(nullptr, nullptr, kHighResolutionTimer, TIMER_ALL_ACCESS);
  }
  return timer != nullptr ? timer : CreateWaitableTimerW(nullptr, FALSE, nullptr);
}

}  // namespace toolkit::internal
