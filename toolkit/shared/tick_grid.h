// Where a repeating timer's next tick is due, so that lateness never adds up: every tick of a
// run is due at the run's start plus a whole number of intervals, in any unit of time.
#pragma once

#include <cstdint>

namespace toolkit::internal {

// The tick due at `due` went out at `now` (not before it): the next is the first point of the
// grid after `now`, so that a tick late by an interval or more skips the points it missed.
std::int64_t NextTickDue(std::int64_t due, std::int64_t interval, std::int64_t now);

}  // namespace toolkit::internal
