// Reading fontconfig's configuration and font list, once, before anything measures or draws
// text. fontconfig's own out-of-memory paths can crash in it, and it can fail outright; either
// ends the program with one line that says the font set-up failed, rather than a segfault or a
// window with no text. A fault anywhere else is left to crash as before: only the thread that is
// inside this call, while it is inside it, is covered.
//
// Under an address-space limit fontconfig can also stop for good: when an allocation fails
// while it enters a cache in its list, it returns with its cache lock held, and waits on that
// lock itself with the next cache. Awaited on another thread under a limit, a reading that
// stalls so ends the program with one line too.
#pragma once

#include <thread>

namespace toolkit::internal {

// What the line says when fontconfig crashed while reading its configuration and font list.
inline constexpr char kFontSetupCrashed[] =
    "сбой библиотеки fontconfig при чтении настроек шрифтов";
// What it says when fontconfig reported that it could not read them.
inline constexpr char kFontSetupFailed[] = "fontconfig не смог прочитать настройки шрифтов";
// What it says, before the limit, when the reading stalled.
inline constexpr char kFontSetupStalled[] =
    "библиотека fontconfig зависла при чтении настроек шрифтов";

// Runs FcInit on the calling thread; returns only when it succeeded.
void SetUpFonts();

// Waits until SetUpFonts, run on the given thread, is done, and joins the thread.
void AwaitFontSetup(std::thread& setup);

}  // namespace toolkit::internal
