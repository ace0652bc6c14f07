// "Результат" turns each leader's total field red and its panel white, and never takes a
// highlight back.
#include <string>

#include "toolkit/color.h"
#include "toolkit/testing/driver.h"
#include "window_fixture.h"

namespace {

using testing_support::WindowTest;

// The window's and panels' usual colour, as checked in the layout tests.
constexpr toolkit::TColor kMoneyGreen = toolkit::Rgb(192, 220, 192);
constexpr toolkit::TColor kRed = toolkit::Rgb(255, 0, 0);
constexpr toolkit::TColor kWhite = toolkit::Rgb(255, 255, 255);

class Result : public WindowTest {
 protected:
  // A leader is marked three ways: a red total, a white panel and the accessible description
  // "лидер". A non-leader must show none of them, so a screen reader hears the same thing the
  // colours show.
  void ExpectHighlighted(int team, bool highlighted) {
    const std::string t = std::to_string(team);
    SCOPED_TRACE("team " + t);
    toolkit::TEdit& total = Edit("Edit" + t + "0");
    if (highlighted) {
      EXPECT_EQ(total.Color(), kRed);
      EXPECT_EQ(Box("GroupBox" + t).Color(), kWhite);
      EXPECT_EQ(toolkit::driver::AccessibleDescription(total), "лидер");
    } else {
      EXPECT_NE(total.Color(), kRed);
      EXPECT_EQ(Box("GroupBox" + t).Color(), kMoneyGreen);
      EXPECT_EQ(toolkit::driver::AccessibleDescription(total), "");
    }
  }

  // Totals 5, 12, 12 and -3.
  void CommitFiveTwelveTwelveMinusThree() {
    Form().Button112Click();  // +5
    Form().Button11Click();
    // Team 2 commits 10 and then 1 + 1 for a total of 12. Team 3 commits 15 and then 15 - 3 = 12,
    // tying team 2.
    Form().Button222Click();  // +10
    Form().Button22Click();
    Form().Button232Click();  // +1, twice
    Form().Button232Click();
    Form().Button23Click();
    Form().Button343Click();  // +15, then -1 three times
    Form().Button34Click();
    for (int i = 0; i < 3; ++i) {
      Form().Button331Click();
    }
    Form().Button33Click();
    for (int i = 0; i < 3; ++i) {
      // Team 4's three -1 presses in contest 1, once committed, give -3.
      Form().Button411Click();
    }
    Form().Button41Click();
  }
};

// With nothing committed, all four totals are equal, so every team ties for the lead.
TEST_F(Result, BeforeAnyCommitHighlightsAllFourTeams) {
  ClickOn("btn9");
  for (int team = 1; team <= 4; ++team) {
    ExpectHighlighted(team, true);
  }
}

TEST_F(Result, HighlightsOnlyTheTiedLeaders) {
  CommitFiveTwelveTwelveMinusThree();
  ASSERT_EQ(Edit("Edit10").Text(), "5");
  ASSERT_EQ(Edit("Edit20").Text(), "12");
  ASSERT_EQ(Edit("Edit30").Text(), "12");
  ASSERT_EQ(Edit("Edit40").Text(), "-3");
  // The highest total is 12, shared by teams 2 and 3; team 1's 5 and team 4's -3 stay unmarked.
  Form().btn9Click();
  ExpectHighlighted(1, false);
  ExpectHighlighted(2, true);
  ExpectHighlighted(3, true);
  ExpectHighlighted(4, false);
}

TEST_F(Result, NeverTakesAHighlightBackNorDoesStart) {
  CommitFiveTwelveTwelveMinusThree();
  Form().btn9Click();
  // Team 1 overtakes them all with 5 + 15 = 20.
  Form().Button143Click();
  Form().Button14Click();
  ASSERT_EQ(Edit("Edit10").Text(), "20");
  // Teams 2 and 3 now trail with 12 but keep their marks from the previous press; team 1 is added.
  Form().btn9Click();
  ExpectHighlighted(1, true);
  ExpectHighlighted(2, true);
  ExpectHighlighted(3, true);
  ExpectHighlighted(4, false);
  // "Начать" restarts scoring from 0 but leaves every colour and description as it was.
  Form().btn1Click();
  ExpectHighlighted(1, true);
  ExpectHighlighted(2, true);
  ExpectHighlighted(3, true);
  ExpectHighlighted(4, false);
}

}  // namespace
