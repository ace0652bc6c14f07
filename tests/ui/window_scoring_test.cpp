// Scoring buttons and "Ok": each adds to or commits its own team's own contest, shows the
// number, and "Ok" locks the contest for good.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "window_fixture.h"

namespace {

using testing_support::WindowTest;

class Scoring : public WindowTest {
 protected:
  // The texts of all twenty contest and total fields, by name.
  std::map<std::string, std::string> Fields() {
    std::map<std::string, std::string> texts;
    for (int t = 1; t <= 4; ++t) {
      for (int c = 0; c <= 4; ++c) {
        const std::string name = "Edit" + std::to_string(t) + std::to_string(c);
        texts[name] = Edit(name).Text();
      }
    }
    return texts;
  }

  // The controls of a contest, in the order "Ok" disables them.
  std::vector<std::string> ContestControls(int team, int contest) {
    const std::string tc = std::to_string(team) + std::to_string(contest);
    std::vector<std::string> names = {"Button" + tc, "Edit" + tc, "Button" + tc + "1",
                                      "Button" + tc + "2"};
    if (contest == 4) {
      names.push_back("Button" + tc + "3");
    }
    return names;
  }
};

// Pressing every scoring button of every panel once, left to right, shows the running score in
// that contest's field and changes no other field.
TEST_F(Scoring, EveryScoringButtonAddsItsDeltaToItsOwnContest) {
  // The field's text after each button of the contest, pressed in turn.
  const std::map<int, std::vector<std::string>> running = {
      {1, {"-1", "4"}},       // -1, +5
      {2, {"0", "10"}},       // Нет, Да (+10)
      {3, {"-1", "0"}},       // -1, +1
      {4, {"0", "5", "20"}},  // Нет, +5, +15
  };
  std::map<std::string, std::string> expected = Fields();
  for (int t = 1; t <= 4; ++t) {
    for (const auto& [c, texts] : running) {
      const std::string tc = std::to_string(t) + std::to_string(c);
      for (std::size_t k = 0; k < texts.size(); ++k) {
        const std::string button = "Button" + tc + std::to_string(k + 1);
        Button(button).Click();
        expected["Edit" + tc] = texts[k];
        ASSERT_EQ(Fields(), expected) << "after " << button;
      }
    }
  }
}

// Each team scores 5 in contest 1, 10 in contest 2, 1 in contest 3 and 5 in contest 4 with the
// contests' second buttons, then commits them in turn.
TEST_F(Scoring, EveryOkCommitsItsOwnContestAndLocksExactlyIt) {
  const std::vector<std::string> totals = {"5", "15", "16", "21"};
  std::vector<std::string> locked;
  for (int t = 1; t <= 4; ++t) {
    for (int c = 1; c <= 4; ++c) {
      const std::string tc = std::to_string(t) + std::to_string(c);
      Button("Button" + tc + "2").Click();
      Button("Button" + tc).Click();
      EXPECT_EQ(Edit("Edit" + std::to_string(t) + "0").Text(),
                totals[static_cast<std::size_t>(c - 1)])
          << "team " << t << " contest " << c;
      for (const std::string& name : ContestControls(t, c)) {
        locked.push_back(name);
      }
      for (int ot = 1; ot <= 4; ++ot) {
        for (int oc = 1; oc <= 4; ++oc) {
          for (const std::string& name : ContestControls(ot, oc)) {
            const bool should_be_locked =
                std::find(locked.begin(), locked.end(), name) != locked.end();
            ASSERT_EQ(Control(name).Enabled(), !should_be_locked) << name << " after Button" << tc;
          }
        }
      }
    }
  }
}

TEST_F(Scoring, OkOnAnUnscoredContestShowsTheTotalAndLocksItWithNoFocusLeft) {
  ClickOn("Button23");
  EXPECT_EQ(Edit("Edit20").Text(), "0");
  EXPECT_EQ(Edit("Edit23").Text(), "");
  for (const std::string& name : ContestControls(2, 3)) {
    EXPECT_FALSE(Control(name).Enabled()) << name;
  }
  EXPECT_EQ(FocusedName(), "");
}

TEST_F(Scoring, MinusOnePressedTwiceOnContestThreeShowsMinusTwo) {
  ClickOn("Button131");
  EXPECT_EQ(Edit("Edit13").Text(), "-1");
  ClickOn("Button131");
  EXPECT_EQ(Edit("Edit13").Text(), "-2");
}

TEST_F(Scoring, PlusFiveThenOkInTeamOneLocksOnlyContestOne) {
  ClickOn("Button112");
  ClickOn("Button11");
  EXPECT_EQ(Edit("Edit10").Text(), "5");
  EXPECT_EQ(Edit("Edit11").Text(), "5");
  for (const char* name : {"Button11", "Edit11", "Button111", "Button112"}) {
    EXPECT_FALSE(Control(name).Enabled()) << name;
  }
  for (int c = 2; c <= 4; ++c) {
    for (const std::string& name : ContestControls(1, c)) {
      EXPECT_TRUE(Control(name).Enabled()) << name;
    }
  }
  // A locked contest takes no more clicks: neither scored nor committed a second time.
  ClickOn("Button112");
  ClickOn("Button11");
  Button("Button112").Click();
  Button("Button11").Click();
  EXPECT_EQ(Edit("Edit11").Text(), "5");
  EXPECT_EQ(Edit("Edit10").Text(), "5");
}

TEST_F(Scoring, NamedHandlersScoreAndCommitLikeTheirButtons) {
  Form().Button212Click();
  EXPECT_EQ(Edit("Edit21").Text(), "5");
  Form().Button221Click();  // "Нет" shows the contest's score, still 0
  EXPECT_EQ(Edit("Edit22").Text(), "0");
  Form().Button21Click();
  EXPECT_EQ(Edit("Edit20").Text(), "5");
  for (const std::string& name : ContestControls(2, 1)) {
    EXPECT_FALSE(Control(name).Enabled()) << name;
  }
  EXPECT_TRUE(Control("Button22").Enabled());
}

TEST_F(Scoring, NumberTypedIntoAContestFieldIsIgnoredByOk) {
  Form().Button122Click();
  TypeInto("Edit12", "99");
  ASSERT_EQ(Edit("Edit12").Text(), "99");
  Form().Button12Click();
  EXPECT_EQ(Edit("Edit10").Text(), "10");
  EXPECT_EQ(Edit("Edit12").Text(), "99");  // the field keeps what it shows
}

}  // namespace
