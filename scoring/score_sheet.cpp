#include "scoring/score_sheet.h"

namespace scoring {
namespace {

// Signed overflow is undefined in C++; unsigned arithmetic wraps, and since C++20 the
// conversion back to a signed type is modular, which is exactly two's complement addition.
std::int32_t WrappingAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

}  // namespace

std::int32_t TScoreSheet::AddToContest(TTeam team, TContest contest, std::int32_t delta) {
  std::int32_t& score = contest_score_[team.Index()][contest.Index()];
  score = WrappingAdd(score, delta);
  return score;
}

std::int32_t TScoreSheet::CommitContest(TTeam team, TContest contest) {
  std::int32_t& total = total_[team.Index()];
  total = WrappingAdd(total, contest_score_[team.Index()][contest.Index()]);
  return total;
}

void TScoreSheet::Reset() {
  contest_score_ = {};
  total_ = {};
}

std::vector<TTeam> TScoreSheet::Leaders() const {
  std::int32_t highest = total_[0];
  for (std::int32_t total : total_) {
    if (total > highest) {
      highest = total;
    }
  }
  std::vector<TTeam> leaders;
  for (int t = TTeam::kFirst; t <= TTeam::kLast; ++t) {
    if (Total(TTeam(t)) == highest) {
      leaders.emplace_back(t);
    }
  }
  return leaders;
}

std::int32_t TScoreSheet::ContestScore(TTeam team, TContest contest) const {
  return contest_score_[team.Index()][contest.Index()];
}

std::int32_t TScoreSheet::Total(TTeam team) const {
  return total_[team.Index()];
}

}  // namespace scoring
