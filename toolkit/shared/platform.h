// What each back-end does for the shared code: the calls into its window system, and the real
// thing where the shared code lets tests put in a stand-in (the desktop's default sound, a
// spoken announcement, an error box from the event loop).
#pragma once

#include <functional>
#include <string>

#include "toolkit/shared/extent.h"

namespace toolkit {
class TControl;
class TForm;
}  // namespace toolkit

namespace toolkit::internal {

// Puts the control at its place in its parent, in pixels.
void PlaceNative(const TControl& control, int left, int top, int width, int height);

// Makes the form's scrolled client area as large as the extent.
void SetClientExtent(const TForm& form, Extent extent);
// Focuses the control as Tab (or Shift+Tab) does, and scrolls all of it into view.
void TabTo(const TForm& form, TControl& control, bool forward);
// Shows the form's window and makes it the active one.
void OpenWindow(const TForm& form);

// Runs the event loop until the program ends; gives the exit code.
int RunEventLoop();
// Once the loop and the forms are gone: ends what the back-end made to run the loop.
void EndEventLoop();

// Starts the default event sound; never waits for the sound to play.
void PlayDefaultSound();

// Says the text as news from the window that holds the control.
void AnnounceFrom(const TControl& source, const std::string& text);

// Runs the task from the event loop once the code that asked has returned; drops it when there
// is no event loop.
void PostToEventLoop(std::function<void()> task);

// Shows the error box at once and returns when the user has closed it.
void ShowErrorBoxNow(const std::string& message);

}  // namespace toolkit::internal
