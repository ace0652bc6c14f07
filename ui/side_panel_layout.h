// The layout of the window's right-hand side: the four name fields, "Начать", the three
// gauges' titles, scales, markers and buttons, and "Результат". Positions are in the window.
#pragma once

#include <span>
#include <string_view>

#include "ui/layout_types.h"

namespace ui {

enum class TSideKind {
  kEdit,
  kButton,
  kLabel,   // text on the window's colour
  kBar,     // a scale's end tick: a maroon rectangle
  kMarker,  // a gauge's moving marker: a maroon rectangle
};

struct TSideControl {
  std::string_view name;
  TSideKind kind;
  TBounds bounds;
  std::string_view caption;  // or the edit's starting text
  TFontId font;
  int tab;  // within the window
};

// In the order they are made, top to bottom.
std::span<const TSideControl> SidePanel();

}  // namespace ui
