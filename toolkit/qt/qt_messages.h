// What the program does with Qt's messages. It writes nothing in normal use, so Qt's warnings
// go nowhere; but some of them are the only word of a failure that the program cannot go on
// after, and those end it with one line that names the cause: no platform plugin or no display
// at start, a lost connection to the display, memory that ran out (a window that cannot get
// the memory to draw itself would stay black and deaf to clicks).
#pragma once

namespace toolkit::internal {

void InstallQtMessageHandler();

// Between the two, Qt's messages are the platform's start: its fatal end says what was missing.
void BeginPlatformStart();
void EndPlatformStart();

}  // namespace toolkit::internal
