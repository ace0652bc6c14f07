#include "toolkit/shared/fitted_height.h"

#include <gtest/gtest.h>

namespace toolkit::internal {
namespace {

TEST(FittedHeight, GivesTheLargestHeightThatFitsAndOneWhenNoneDoes) {
  const struct {
    const char* name;
    int height;
    int largest_fitting;  // every height up to this one fits; 0: none fits
    int expected;
  } cases[] = {
      {"fits as it is", 11, 20, 11},
      {"fits exactly as it is", 11, 11, 11},
      {"shrinks to the first that fits", 11, 8, 8},
      {"shrinks to one pixel", 11, 1, 1},
      {"nothing fits: one pixel, cut", 11, 0, 1},
      {"no height to start from", 0, 20, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FittedHeight(c.height, [&](int h) { return h <= c.largest_fitting; }), c.expected)
        << c.name;
  }
}

TEST(FittedHeight, TakesTheFirstFitGoingDownWhenWidthsAreNotMonotonic) {
  // Hinting can make a smaller size the wider one: here 10 and 8 don't fit, 9 does.
  const auto fits = [](int h) { return h == 9 || h == 7 || h == 5; };
  EXPECT_EQ(FittedHeight(11, fits), 9);
}

}  // namespace
}  // namespace toolkit::internal
