/*
 * Tests TScoreSheet, which keeps a running score for each team in each contest and a total for
 * each team. AddToContest changes a contest score, and CommitContest adds that score to the team's
 * total while leaving the contest score in place. Reset sets everything back to zero, and Leaders
 * lists the teams with the highest total. Sums wrap around at the 32-bit limits. Team and contest
 * numbers outside 1..4 end the program with a message.
 */
#include "scoring/score_sheet.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace scoring {
namespace {

// These limits drive the wrap-around cases.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// Turns the team list into plain numbers in the same order, so it can be compared with a
// vector<int>.
std::vector<int> Numbers(const std::vector<TTeam>& teams) {
  std::vector<int> numbers;
  for (TTeam team : teams) {
    numbers.push_back(team.Value());
  }
  return numbers;
}

// Twenty numbers: four totals plus 4 × 4 contest scores.
TEST(ScoreSheet, StartsWithAllTwentyNumbersAtZero) {
  TScoreSheet sheet;
  for (int t = 1; t <= 4; ++t) {
    EXPECT_EQ(sheet.Total(TTeam(t)), 0);
    for (int c = 1; c <= 4; ++c) {
      EXPECT_EQ(sheet.ContestScore(TTeam(t), TContest(c)), 0) << t << "/" << c;
    }
  }
}

struct AddCase {
  std::string name;
  int team;
  int contest;
  std::vector<std::int32_t> deltas;
  std::int32_t expected;
};

void PrintTo(const AddCase& c, std::ostream* os) {
  *os << c.name;
}

class AddToContest : public testing::TestWithParam<AddCase> {};

// Checks both the value the last AddToContest returns and what ContestScore reads afterwards.
TEST_P(AddToContest, GivesTheRunningScore) {
  const AddCase& c = GetParam();
  TScoreSheet sheet;
  std::int32_t last = 0;
  for (std::int32_t delta : c.deltas) {
    last = sheet.AddToContest(TTeam(c.team), TContest(c.contest), delta);
  }
  EXPECT_EQ(last, c.expected);
  EXPECT_EQ(sheet.ContestScore(TTeam(c.team), TContest(c.contest)), c.expected);
}

// WrapsPastTheTop: kMax + 1 wraps to kMin, and four more gives kMin + 4. WrapsPastTheBottom: kMin
// − 1 wraps to kMax. NothingKeepsTheScore: 15 + 0 stays 15.
INSTANTIATE_TEST_SUITE_P(Cases, AddToContest,
                         testing::Values(AddCase{"BelowZero", 1, 1, {-1}, -1},
                                         AddCase{"NothingOnAFreshSheet", 3, 2, {0}, 0},
                                         AddCase{"YesThreeTimes", 2, 2, {10, 10, 10}, 30},
                                         AddCase{"MinusOneTwice", 1, 3, {-1, -1}, -2},
                                         AddCase{"NothingKeepsTheScore", 4, 4, {15, 0}, 15},
                                         AddCase{"WrapsPastTheTop", 1, 1, {kMax, 5}, kMin + 4},
                                         AddCase{"WrapsPastTheBottom", 2, 3, {kMin, -1}, kMax}),
                         [](const auto& info) { return info.param.name; });

// Only the two cells that were written change, and the other fourteen stay zero.
TEST(ScoreSheet, EachContestOfEachTeamKeepsItsOwnScore) {
  TScoreSheet sheet;
  sheet.AddToContest(TTeam(2), TContest(1), 5);
  sheet.AddToContest(TTeam(4), TContest(4), 15);
  for (int t = 1; t <= 4; ++t) {
    for (int c = 1; c <= 4; ++c) {
      const std::int32_t want = (t == 2 && c == 1) ? 5 : (t == 4 && c == 4) ? 15 : 0;
      EXPECT_EQ(sheet.ContestScore(TTeam(t), TContest(c)), want) << t << "/" << c;
    }
  }
}

// Commit returns the new total, here 0 + 5.
TEST(ScoreSheet, CommitAddsTheContestScoreToTheTotalAndKeepsIt) {
  TScoreSheet sheet;
  sheet.AddToContest(TTeam(2), TContest(1), 5);
  EXPECT_EQ(sheet.CommitContest(TTeam(2), TContest(1)), 5);
  EXPECT_EQ(sheet.Total(TTeam(2)), 5);
  EXPECT_EQ(sheet.ContestScore(TTeam(2), TContest(1)), 5);
  EXPECT_EQ(sheet.Total(TTeam(1)), 0);
}

// Team 3's contest 2 is still 0, so committing it adds nothing and returns the total of 5 from
// contest 1.
TEST(ScoreSheet, CommitOfAnUnscoredContestGivesTheUnchangedTotal) {
  TScoreSheet sheet;
  sheet.AddToContest(TTeam(3), TContest(1), 5);
  sheet.CommitContest(TTeam(3), TContest(1));
  EXPECT_EQ(sheet.CommitContest(TTeam(3), TContest(2)), 5);
}

// Commit does not clear the contest score, so 15 is added a second time: 15 + 15 = 30.
TEST(ScoreSheet, ASecondCommitOfTheSameContestAddsAgain) {
  TScoreSheet sheet;
  sheet.AddToContest(TTeam(1), TContest(4), 15);
  sheet.CommitContest(TTeam(1), TContest(4));
  EXPECT_EQ(sheet.CommitContest(TTeam(1), TContest(4)), 30);
}

// After the first commit the total is kMax, and adding 10 wraps it to kMin + 9.
TEST(ScoreSheet, CommitWrapsPastTheTop) {
  TScoreSheet sheet;
  sheet.AddToContest(TTeam(1), TContest(1), kMax);
  sheet.AddToContest(TTeam(1), TContest(2), 10);
  sheet.CommitContest(TTeam(1), TContest(1));
  EXPECT_EQ(sheet.CommitContest(TTeam(1), TContest(2)), kMin + 9);
}

// After Reset every total is zero again, so all four teams tie and all four lead.
TEST(ScoreSheet, ResetAfterACommitStartsEveryNumberAgainFromZero) {
  TScoreSheet sheet;
  sheet.AddToContest(TTeam(1), TContest(1), 5);
  sheet.CommitContest(TTeam(1), TContest(1));
  sheet.AddToContest(TTeam(4), TContest(2), 10);
  sheet.Reset();
  EXPECT_EQ(sheet.Total(TTeam(1)), 0);
  EXPECT_EQ(sheet.ContestScore(TTeam(4), TContest(2)), 0);
  EXPECT_EQ(sheet.AddToContest(TTeam(1), TContest(1), -1), -1);
  EXPECT_EQ(Numbers(sheet.Leaders()), (std::vector<int>{1, 2, 3, 4}));
}

struct LeadersCase {
  std::string name;
  std::vector<std::int32_t> totals;
  std::vector<int> leaders;
};

void PrintTo(const LeadersCase& c, std::ostream* os) {
  *os << c.name;
}

class Leaders : public testing::TestWithParam<LeadersCase> {};

// Leaders are all teams whose total equals the highest, listed in ascending team number.
TEST_P(Leaders, AreTheTeamsWithTheHighestTotalInTeamOrder) {
  const LeadersCase& c = GetParam();
  TScoreSheet sheet;
  for (int t = 1; t <= 4; ++t) {
    // Each total is made through the sheet's own operations, one contest per team.
    sheet.AddToContest(TTeam(t), TContest(1), c.totals[static_cast<std::size_t>(t - 1)]);
    sheet.CommitContest(TTeam(t), TContest(1));
  }
  EXPECT_EQ(Numbers(sheet.Leaders()), c.leaders);
}

// AllNegative: −1 is the highest, so only team 1 leads. ExtremesCompareSigned: kMax beats kMin, so
// teams 2 and 4 lead.
INSTANTIATE_TEST_SUITE_P(
    Cases, Leaders,
    testing::Values(LeadersCase{"AllZeroMeansAllFour", {0, 0, 0, 0}, {1, 2, 3, 4}},
                    LeadersCase{"TieOfTwo", {5, 12, 12, -3}, {2, 3}},
                    LeadersCase{"AllNegative", {-1, -2, -3, -4}, {1}},
                    LeadersCase{"LastTeamAlone", {0, 0, 0, 1}, {4}},
                    LeadersCase{"ExtremesCompareSigned", {kMin, kMax, -1, kMax}, {2, 4}}),
    [](const auto& info) { return info.param.name; });

// Team 3's uncommitted 10 does not count toward Leaders, so team 1, with a committed 5, leads
// alone.
TEST(Leaders, CountOnlyCommittedTotals) {
  TScoreSheet sheet;
  sheet.AddToContest(TTeam(3), TContest(2), 10);
  sheet.AddToContest(TTeam(1), TContest(1), 5);
  sheet.CommitContest(TTeam(1), TContest(1));
  EXPECT_EQ(Numbers(sheet.Leaders()), (std::vector<int>{1}));
}

using NumberDeathTest = testing::Test;

// Each bad number is tried on both TTeam and TContest: 0 and −1 fall below the range and 5 above
// it. EXPECT_DEATH runs each constructor in a child process and matches its error output against
// the message as a regular expression.
TEST(NumberDeathTest, AnOutOfRangeNumberStopsTheProgramLoudly) {
  for (int bad : {0, 5, -1}) {
    EXPECT_DEATH(TTeam{bad}, "team number " + std::to_string(bad) + " is not in 1..4");
    EXPECT_DEATH(TContest{bad}, "contest number " + std::to_string(bad) + " is not in 1..4");
  }
}

}  // namespace
}  // namespace scoring
