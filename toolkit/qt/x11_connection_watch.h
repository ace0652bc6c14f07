// A connection to the X server that breaks for memory while the program runs under an
// address-space limit. libxcb marks its connection broken when an allocation fails in it, yet
// a thread that is waiting for a reply can go on waiting for ever (seen in xcb_request_check as
// the main window is made, and in xcb_wait_for_reply as its backing store grows for a paint);
// and Qt reports a broken connection only from its event loop, which the program then never
// gets back to. Looked at from a thread of its own, such a connection ends the program with the
// line Qt's report would have given. A broken connection never mends, so nothing is guessed.
#pragma once

namespace toolkit::internal {

inline constexpr char kX11ConnectionLost[] = "соединение с дисплеем X11 потеряно";

// From when the platform has started until the event loop has ended, while the connection is
// still open; nothing on another platform, nor without a limit.
void WatchX11Connection();
void StopWatchingX11Connection();

}  // namespace toolkit::internal
