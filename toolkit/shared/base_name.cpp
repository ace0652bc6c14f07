#include "toolkit/shared/base_name.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace toolkit::internal {

std::string BaseName(const char* path) {
  std::string name = path != nullptr ? path : "";
  // Windows takes either slash; on Linux a backslash in a program's folder is never met.
  const auto slash = name.find_last_of("\\/");
  if (slash != std::string::npos) {
    name.erase(0, slash + 1);
  }
  constexpr std::string_view kExe = ".exe";
  if (name.size() > kExe.size() &&
      std::equal(kExe.begin(), kExe.end(), name.end() - kExe.size(),
                 [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); })) {
    name.erase(name.size() - kExe.size());
  }
  return name;
}

}  // namespace toolkit::internal
