/*
 * Carries work from other threads and window-wide keys through the event loop. PostToEventLoop
 * queues a call under the mutex and posts one message for it to a hidden message-only window,
 * whose procedure runs one queued call per message. Timer ticks reach the same window and go to
 * DeliverTimerTick. DispatchLoopMessage lets TakeWindowKey see each message first, so Tab and Alt
 * with a character reach the form before TranslateMessage and the focused control.
 */
#include "toolkit/win32/event_loop.h"

#include <deque>
#include <functional>
#include <mutex>
#include <utility>

#include "toolkit/shared/platform.h"
#include "toolkit/win32/form_window.h"

namespace toolkit::internal {

namespace {

constexpr UINT kPostedCallMessage = WM_APP + 2;

std::mutex calls_mutex;
std::deque<std::function<void()>> calls;

bool KeyDown(int key) {
  // The high bit of GetKeyState is set while the key is held at the time of the current message.
  return (GetKeyState(key) & 0x8000) != 0;
}

FormWindow* FormOf(HWND hwnd) {
  // The root window of the message's target, and only if it is a toolkit form; null otherwise.
  return dynamic_cast<FormWindow*>(Win32Native::From(GetAncestor(hwnd, GA_ROOT)));
}

LRESULT CALLBACK LoopWindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case kTimerTickMessage:
      DeliverTimerTick(static_cast<std::uintptr_t>(wparam));
      return 0;
    case kPostedCallMessage: {
      std::function<void()> call;
      {
        std::lock_guard lock(calls_mutex);
        if (calls.empty()) {
          // An empty queue does nothing, so a message with no call left behind it is harmless.
          return 0;
        }
        call = std::move(calls.front());
        calls.pop_front();
      }
      // Runs outside the lock, so the call may itself post further calls without deadlocking.
      call();
      return 0;
    }
    default:
      return DefWindowProcW(hwnd, message, wparam, lparam);
  }
}

// Takes the keys that belong to the window rather than to the focused control; true when it
// took this one.
bool TakeWindowKey(const MSG& message) {
  if (message.message == WM_KEYDOWN && message.wParam == VK_TAB && !KeyDown(VK_CONTROL) &&
      !KeyDown(VK_MENU)) {
    if (FormWindow* form = FormOf(message.hwnd)) {
      form->FocusNextPrev(!KeyDown(VK_SHIFT));
      return true;
    }
  }
  if (message.message == WM_SYSCHAR) {
    if (FormWindow* form = FormOf(message.hwnd)) {
      const auto character = static_cast<wchar_t>(message.wParam);
      if (form->Mnemonic(character)) {
        return true;
      }
      // With no menu to open, the system would only beep for any other Alt+letter; Alt+Space
      // still opens the window menu.
      return character != L' ';
    }
  }
  return false;
}

}  // namespace

HWND LoopWindow() {
  // Created on the first call; the window belongs to that calling thread, whose loop then receives
  // every posted call and tick.
  static HWND window = [] {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof(window_class);
    window_class.lpfnWndProc = LoopWindowProc;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.lpszClassName = L"ToolkitLoop";
    RegisterClassExW(&window_class);
    return CreateWindowExW(0, window_class.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                           window_class.hInstance, nullptr);
  }();
  return window;
}

void PostToEventLoop(std::function<void()> call) {
  {
    std::lock_guard lock(calls_mutex);
    calls.push_back(std::move(call));
  }
  PostMessageW(LoopWindow(), kPostedCallMessage, 0, 0);
}

void DispatchLoopMessage(MSG& message) {
  if (TakeWindowKey(message)) {
    return;
  }
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

}  // namespace toolkit::internal
