// The program's name as it was started, for its messages.
#pragma once

#include <string>

namespace toolkit::internal {

// The file's name without its folder and without ".exe" in any case; empty for no path.
std::string BaseName(const char* path);

}  // namespace toolkit::internal
