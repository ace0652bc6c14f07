// The score sheet: every number of the quiz, sixteen contest scores and four totals.
//
// It knows nothing of windows. It keeps no record of which contests were committed: the window
// locks a contest after its commit, so the sheet accepts a second commit like any other.
// Arithmetic is 32-bit two's complement with no clamping; a sum past the range wraps.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "scoring/numbering.h"

namespace scoring {

class TScoreSheet {
 public:
  // Adds delta to the team's score in the contest and gives the new score.
  std::int32_t AddToContest(TTeam team, TContest contest, std::int32_t delta);
  // Adds the team's score in the contest to its total and gives the new total.
  // The contest score keeps its value.
  std::int32_t CommitContest(TTeam team, TContest contest);
  // All twenty numbers back to 0.
  void Reset();
  // The teams whose total is the highest, in team order; never empty.
  std::vector<TTeam> Leaders() const;

  std::int32_t ContestScore(TTeam team, TContest contest) const;
  std::int32_t Total(TTeam team) const;

 private:
  std::array<std::array<std::int32_t, kContestCount>, kTeamCount> contest_score_{};
  std::array<std::int32_t, kTeamCount> total_{};
};

}  // namespace scoring
