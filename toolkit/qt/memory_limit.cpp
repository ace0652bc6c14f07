/*
 * Reads the soft address-space limit and words it in whole megabytes for the program's failure
 * line.
 */
#include "toolkit/qt/memory_limit.h"

#include <sys/resource.h>

namespace toolkit::internal {

std::optional<uint64_t> AddressSpaceLimit() {
  rlimit limit{};
  // A failing getrlimit counts as no limit, so then no note is added.
  if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
    return std::nullopt;
  }
  return static_cast<uint64_t>(limit.rlim_cur);
}

std::string AddressSpaceLimitNote(uint64_t bytes) {
  constexpr uint64_t kMegabyte = uint64_t{1} << 20;
  // Rounds up, so the note never understates the limit: 1572864 bytes is 1 MB with 524288 left
  // over, so 2 MB; exactly 1048576 gives 1.
  const uint64_t megabytes = bytes / kMegabyte + (bytes % kMegabyte != 0 ? 1 : 0);
  return "процессу отведено не больше " + std::to_string(megabytes) + " МБ памяти (ulimit -v)";
}

}  // namespace toolkit::internal
