// The pieces the layout tables are written in: a control's box and the layout's named fonts.
#pragma once

#include "toolkit/font.h"

namespace ui {

// Left, top, width and height in pixels, relative to the parent's outer top-left corner.
struct TBounds {
  int left;
  int top;
  int width;
  int height;
};

// Not a tab stop.
inline constexpr int kNoTab = -1;

enum class TFontId {
  kWindow,         // the window's default: 11 px regular, window text
  kPanel,          // team panel captions, taken over by the contest fields
  kTotalCaption,   // "Общее число баллов"
  kTotalField,     // a team's total
  kContestTitle,   // "1. Кто быстрее" and its kind
  kScoringButton,  // "-1 балл", "Да", "+15"...
  kOkButton,       // "Ok"
  kGaugeLabel,     // gauge titles and scale numbers
  kResultButton,   // "Результат"
};

const toolkit::TFont& FontOf(TFontId id);

}  // namespace ui
