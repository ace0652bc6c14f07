// Named colours, as 0xRRGGBB. clWindowText is not an RGB value but the desktop's colour for
// window text, which the toolkit resolves when it paints.
#pragma once

#include <cstdint>

namespace toolkit {

using TColor = std::uint32_t;

inline constexpr TColor Rgb(int r, int g, int b) {
  return (static_cast<TColor>(r) << 16) | (static_cast<TColor>(g) << 8) | static_cast<TColor>(b);
}

inline constexpr TColor clMoneyGreen = Rgb(192, 220, 192);
inline constexpr TColor clMaroon = Rgb(128, 0, 0);
inline constexpr TColor clNavy = Rgb(0, 0, 128);
inline constexpr TColor clBlue = Rgb(0, 0, 255);
inline constexpr TColor clRed = Rgb(255, 0, 0);
inline constexpr TColor clWhite = Rgb(255, 255, 255);
// A system colour, outside the RGB range.
inline constexpr TColor clWindowText = 0xFF000008;

}  // namespace toolkit
