// For tests only: what stands in for the system where a test must see or cause what a user
// cannot arrange at will. The program never calls these.
#pragma once

#include <functional>
#include <string>

namespace toolkit {

// Replaces what Beep does, to count the beeps; an empty function restores the sound. Gives the
// sink it replaced.
std::function<void()> SetBeepSink(std::function<void()> sink);

// Replaces what Announce does, to read the texts; an empty function restores it. Gives the sink
// it replaced.
std::function<void(const std::string&)> SetAnnouncementSink(
    std::function<void(const std::string&)> sink);

// Replaces the error box; an empty function restores it. Gives the sink it replaced.
std::function<void(const std::string&)> SetErrorBoxSink(
    std::function<void(const std::string&)> sink);

// While true, the system refuses every timer start. Each back-end defines it with its timers.
void SetTimerRefusalForTesting(bool refuse);

}  // namespace toolkit
