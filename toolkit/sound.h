// Beep: the desktop's default event sound, played without ever making the caller wait.
#pragma once

#include <functional>

namespace toolkit {

void Beep();

// Replaces what Beep does, for tests that count beeps; an empty function restores the sound.
// Gives the sink it replaced.
std::function<void()> SetBeepSink(std::function<void()> sink);

}  // namespace toolkit
