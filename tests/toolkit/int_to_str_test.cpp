/*
 * Checks that IntToStr writes a 32-bit value as plain decimal text, with a minus sign for
 * negatives, at zero and at both limits.
 */
#include "toolkit/int_to_str.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace toolkit {
namespace {

TEST(IntToStr, GivesPlainDecimalTextAcrossTheWholeRange) {
  // The minimum, -2147483648, is listed apart from the maximum because its negation does not fit
  // in int32_t.
  const struct {
    std::int32_t value;
    const char* text;
  } cases[] = {
      {0, "0"},
      {5, "5"},
      {-1, "-1"},
      {-15, "-15"},
      {10, "10"},
      {1000000, "1000000"},
      {std::numeric_limits<std::int32_t>::max(), "2147483647"},
      {std::numeric_limits<std::int32_t>::min(), "-2147483648"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IntToStr(c.value), c.text) << c.value;
  }
}

}  // namespace
}  // namespace toolkit
