// IntToStr: decimal text with a minus sign for negatives, no leading zeros, no plus sign and no
// digit grouping.
#pragma once

#include <cstdint>
#include <string>

namespace toolkit {

std::string IntToStr(std::int32_t value);

}  // namespace toolkit
