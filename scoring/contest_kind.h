// The four contests of the quiz: their titles and their scoring buttons, left to right.
//
// This table is the one place where those captions and point values are written; the window
// builds its contest rows and scoring buttons from it.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "scoring/numbering.h"

namespace scoring {

struct TScoringButton {
  std::string_view caption;
  std::int32_t delta;
};

struct TContestKind {
  std::string_view title;
  std::span<const TScoringButton> buttons;
};

// The contest with the given number.
const TContestKind& ContestKind(TContest contest);

}  // namespace scoring
