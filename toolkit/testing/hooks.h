// For tests only: what stands in for the system where a test must see or cause what a user
// cannot arrange at will. The program never calls these.
#pragma once

#include <functional>
#include <string>

namespace toolkit {

// Replaces the error box; an empty function restores it. Gives the sink it replaced.
std::function<void(const std::string&)> SetErrorBoxSink(
    std::function<void(const std::string&)> sink);

// While true, the system refuses every timer start. Each back-end defines it with its timers.
void SetTimerRefusalForTesting(bool refuse);

}  // namespace toolkit
