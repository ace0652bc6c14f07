// What each back-end does for real where the shared code lets tests put in a stand-in: the
// desktop's default sound, a spoken announcement, and an error box from the event loop.
#pragma once

#include <functional>
#include <string>

namespace toolkit {
class TControl;
}  // namespace toolkit

namespace toolkit::internal {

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
