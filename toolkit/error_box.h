// The toolkit's error box, shown from the event loop so the code that failed goes on at once.
#pragma once

#include <functional>
#include <string>

namespace toolkit {

void ShowErrorBox(const std::string& message);

// Replaces the box, for tests; an empty function restores it. Gives the sink it replaced.
std::function<void(const std::string&)> SetErrorBoxSink(
    std::function<void(const std::string&)> sink);

// For tests: while true, the system refuses every timer start.
void SetTimerRefusalForTesting(bool refuse);

}  // namespace toolkit
