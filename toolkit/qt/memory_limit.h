// The address-space limit the program may run under, as `ulimit -v` sets it. Under one, Qt and
// the libraries below it meet failed allocations on paths they never check, and crash or stop
// there; the program's line for such an end names the limit, which is then the likely cause.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace toolkit::internal {

// The soft limit in bytes; none when the address space is unlimited.
std::optional<uint64_t> AddressSpaceLimit();

// "процессу отведено не больше N МБ памяти (ulimit -v)", with N rounded up so that it holds.
std::string AddressSpaceLimitNote(uint64_t bytes);

}  // namespace toolkit::internal
