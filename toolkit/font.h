// A control's font: family name, character height in pixels, weight and colour.
#pragma once

#include <string>

#include "toolkit/color.h"

namespace toolkit {

struct TFont {
  // The family the layout was drawn with; the toolkit maps it to an installed family of the
  // same or smaller width.
  std::string name = "MS Sans Serif";
  int height = 11;  // pixels at 96 dpi
  bool bold = false;
  TColor color = clWindowText;

  friend bool operator==(const TFont&, const TFont&) = default;
};

}  // namespace toolkit
