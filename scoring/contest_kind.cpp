/*
 * Holds a constant table of the four contests in number order, each title paired with a span over
 * its own scoring-button array, so the buttons and their point values stay in one place.
 */
#include "scoring/contest_kind.h"

#include <array>

namespace scoring {
namespace {

constexpr std::array<TScoringButton, 2> kWhoIsFaster{{{"-1 балл", -1}, {"+5 балл", 5}}};
// "Да" is worth 10, though its caption shows no number.
constexpr std::array<TScoringButton, 2> kWhoBrokeTheWindow{{{"Нет", 0}, {"Да", 10}}};
constexpr std::array<TScoringButton, 2> kCaptains{{{"-1 балл", -1}, {"+1 балл", 1}}};
constexpr std::array<TScoringButton, 3> kDecoder{{{"Нет", 0}, {"+5", 5}, {"+15", 15}}};

constexpr std::array<TContestKind, kContestCount> kContests{{
    {"1. Кто быстрее", kWhoIsFaster},
    {"2. Кто разбил окно?", kWhoBrokeTheWindow},
    {"3. Конкурс капитанов", kCaptains},
    {"4. Дешифратор", kDecoder},
}};

}  // namespace

// Index() maps 1..4 to 0..3, so contest 2 reads kContests[1].
const TContestKind& ContestKind(TContest contest) {
  return kContests[contest.Index()];
}

}  // namespace scoring
