// The toolkit's error box, shown from the event loop so the code that failed goes on at once.
#pragma once

#include <string>

namespace toolkit {

void ShowErrorBox(const std::string& message);

}  // namespace toolkit
