#include "toolkit/shared/tick_grid.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace toolkit::internal {
namespace {

TEST(TickGrid, TheNextTickIsTheFirstPointOfTheRunsGridStillToCome) {
  // A run started at 1000 with an interval of 20: its grid is 1020, 1040, 1060, ...
  const struct {
    const char* name;
    std::int64_t due;
    std::int64_t now;
    std::int64_t expected;
  } cases[] = {
      {"on time", 1020, 1020, 1040},
      {"a little late: the grid, not the lateness, sets the next", 1020, 1033, 1040},
      {"late by all but a unit", 1020, 1039, 1040},
      {"late by one interval: that point has come, skip it", 1020, 1040, 1060},
      {"late by two and a half intervals", 1020, 1070, 1080},
      {"far into the run", 5000, 5001, 5020},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NextTickDue(c.due, 20, c.now), c.expected) << c.name;
  }
}

TEST(TickGrid, HoldsForIntervalsInCountsOfAFastClock) {
  // A performance counter at 10 MHz: 20 ms is 200,000 counts, and the run is days old.
  constexpr std::int64_t kInterval = 200'000;
  constexpr std::int64_t kDue = 3'000'000'000'000;
  EXPECT_EQ(NextTickDue(kDue, kInterval, kDue + 150), kDue + kInterval);
  EXPECT_EQ(NextTickDue(kDue, kInterval, kDue + 5 * kInterval + 7), kDue + 6 * kInterval);
}

}  // namespace
}  // namespace toolkit::internal
