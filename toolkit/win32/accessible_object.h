// What screen readers on Windows (Narrator, NVDA) learn about the program's windows: each
// control's window answers WM_GETOBJECT with an accessible object whose name, role, state and
// value are the control's own, and the form says its news through a live region. The back-end's
// window procedures call these; the facts themselves (captions, enabled states, focus) stay with
// the controls.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace toolkit::internal {

// The roles the program's controls have, as a screen reader names them.
enum class AccessibleRole { kWindow, kPushButton, kText, kStaticText, kGrouping };

// What a screen reader reads of one control at the moment it asks.
struct AccessibleFacts {
  std::wstring name, description, value;
  AccessibleRole role;
  bool focusable, focused, unavailable;
  // The key that brings the focus to it or into its panel ("Alt+Q"), empty when there is none.
  std::wstring keyboard_shortcut{};
};

// Answers WM_GETOBJECT for hwnd's client object with an IAccessible whose name, role, state and
// value come from facts(); the rest from the system's standard object. Returns 0 for object ids
// it does not answer (then the caller calls DefWindowProc). One object serves the window for its
// whole life; a reader that holds it longer than the window lives gets errors from it, never the
// facts of a control that is gone.
LRESULT AnswerGetObject(HWND hwnd, WPARAM wparam, LPARAM lparam,
                        std::function<AccessibleFacts()> facts);

// Tells screen readers that hwnd's name / state / focus changed (NotifyWinEvent wrappers).
void NotifyAccessibleEvent(HWND hwnd, DWORD event);

// Says text from the window (a live region): the real path of toolkit::Announce on Windows.
void AnnounceFrom(HWND window, const std::wstring& text);

// COM on the calling thread in a single-threaded apartment, set up once per thread, for the
// functions above; false when the thread has none and can't get one.
bool ComApartmentReady();

}  // namespace toolkit::internal
