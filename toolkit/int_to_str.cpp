/*
 * Converts an int32 to decimal text with std::to_chars into a fixed buffer.
 */
#include "toolkit/int_to_str.h"

#include <array>
#include <charconv>

namespace toolkit {

std::string IntToStr(std::int32_t value) {
  std::array<char, 12> digits{};  // "-2147483648" and room to spare
  const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
  // No terminator is written; the string ends at result.ptr.
  return std::string(digits.data(), result.ptr);
}

}  // namespace toolkit
