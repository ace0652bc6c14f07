// Keyboard focus: one tab chain over the window made from each container's own order, only
// controls as stops, disabled controls skipped, no control focused after the focused one is
// disabled, and Alt with a panel's marked letter.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "focus_fixture.h"
#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/form.h"
#include "toolkit/group_box.h"
#include "toolkit/label.h"
#include "toolkit/testing/driver.h"

namespace toolkit {
namespace {

using contract::FocusTest;
using driver::Key;

TEST_F(FocusTest, TheActiveControlHasTheFocusWhenTheWindowOpens) {
  form.SetActiveControl(button_f);
  ASSERT_TRUE(driver::ShowAndActivate(form));
  EXPECT_EQ(FocusedName(), "buttonF");
  EXPECT_TRUE(button_f.Focused());
  EXPECT_TRUE(driver::HasSystemFocus(button_f));
}

// buttonB0 comes first because panelB has tab order 0 on the window and buttonB0 has order 0 in
// panelB.
TEST_F(FocusTest, WithoutAnActiveControlTheFirstOfTheTabOrderHasTheFocusOnOpening) {
  ASSERT_TRUE(driver::ShowAndActivate(form));
  EXPECT_EQ(FocusedName(), "buttonB0");  // not the first one made, editF
}

// After buttonB0 the chain finishes panelB, then enters panelA, where labelA is passed over and
// buttonA0 (order 0) comes before editA1. It then takes buttonF (2) and editF (3) and wraps. Walk
// also checks that each stop holds the system focus.
TEST_F(FocusTest, TabRunsPanelByPanelThenTheWindowsControlsAndWrapsAround) {
  ASSERT_TRUE(driver::ShowAndActivate(form));
  EXPECT_EQ(Walk(false, 6), (std::vector<std::string>{"editB1", "buttonA0", "editA1", "buttonF",
                                                      "editF", "buttonB0"}));
}

// The same six stops in reverse, wrapping from buttonB0 back to editF.
TEST_F(FocusTest, ShiftTabRunsTheChainBackwards) {
  ASSERT_TRUE(driver::ShowAndActivate(form));
  EXPECT_EQ(Walk(true, 6), (std::vector<std::string>{"editF", "buttonF", "editA1", "buttonA0",
                                                     "editB1", "buttonB0"}));
}

// Going forward, buttonB0 leads straight to buttonA0 and editA1 straight to editF, with the two
// disabled stops left out.
TEST_F(FocusTest, DisabledControlsAreSkipped) {
  edit_b1.SetEnabled(false);
  button_f.SetEnabled(false);
  ASSERT_TRUE(driver::ShowAndActivate(form));
  ASSERT_EQ(FocusedName(), "buttonB0");
  EXPECT_EQ(Walk(false, 4), (std::vector<std::string>{"buttonA0", "editA1", "editF", "buttonB0"}));
}

// The focus stays on buttonB0, where the window opened.
TEST_F(FocusTest, ADisabledControlTakesNoFocusFromSetFocus) {
  ASSERT_TRUE(driver::ShowAndActivate(form));
  edit_a1.SetEnabled(false);
  edit_a1.SetFocus();
  EXPECT_EQ(FocusedName(), "buttonB0");
  EXPECT_FALSE(edit_a1.Focused());
}

// shift picks Tab or Shift+Tab, and next names the control expected to get the focus.
struct AfterDisablingCase {
  const char* name;
  bool shift;
  const char* next;
};

void PrintTo(const AfterDisablingCase& c, std::ostream* out) {
  *out << c.name;
}

class AfterDisablingTest : public FocusTest,
                           public ::testing::WithParamInterface<AfterDisablingCase> {};

// RunFor lets the event loop run, so a focus change that follows the disabling is seen before the
// checks. The Tab then starts at an end of the chain, not beside buttonA0.
TEST_P(AfterDisablingTest, DisablingTheFocusedControlLeavesNoneFocusedAndTabStartsAtAnEnd) {
  form.SetActiveControl(button_a0);
  ASSERT_TRUE(driver::ShowAndActivate(form));
  ASSERT_EQ(FocusedName(), "buttonA0");
  button_a0.SetEnabled(false);
  driver::RunFor(std::chrono::milliseconds(20));
  EXPECT_EQ(FocusedName(), "(none)");
  EXPECT_FALSE(button_a0.Focused());
  EXPECT_FALSE(driver::HasSystemFocus(button_a0));
  driver::PressKey(form, Key::kTab, GetParam().shift);
  EXPECT_EQ(FocusedName(), GetParam().next);
}

INSTANTIATE_TEST_SUITE_P(Keys, AfterDisablingTest,
                         ::testing::Values(AfterDisablingCase{"Tab", false, "buttonB0"},
                                           AfterDisablingCase{"ShiftTab", true, "editF"}),
                         [](const auto& info) { return std::string(info.param.name); });

// With panelA disabled, Tab from no focus starts at buttonB0. After editB1 all of panelA is
// skipped, so buttonF follows.
TEST_F(FocusTest, DisablingAPanelThatHoldsTheFocusLeavesNoneFocused) {
  form.SetActiveControl(edit_a1);
  ASSERT_TRUE(driver::ShowAndActivate(form));
  panel_a.SetEnabled(false);
  EXPECT_EQ(FocusedName(), "(none)");
  EXPECT_EQ(Walk(false, 3), (std::vector<std::string>{"buttonB0", "editB1", "buttonF"}));
}

// The click on the disabled editA1 must leave the focus on editB1, so "12" lands there and editA1
// keeps "5".
TEST_F(FocusTest, ADisabledEditTakesNeitherClicksNorTyping) {
  edit_a1.SetText("5");
  edit_a1.SetEnabled(false);
  form.SetActiveControl(edit_b1);
  ASSERT_TRUE(driver::ShowAndActivate(form));
  driver::Click(edit_a1);
  EXPECT_EQ(FocusedName(), "editB1");
  driver::Type(form, "12");
  EXPECT_EQ(edit_a1.Text(), "5");
  EXPECT_EQ(edit_b1.Text(), "12");
}

TEST_F(FocusTest, AltWithAPanelsLetterFocusesItsFirstEnabledControl) {
  struct Case {
    char32_t typed;
    bool first_enabled;
    const char* focused;
  };
  const Case cases[] = {
      {U'к', true, "buttonB0"},  // Cyrillic, typed in lower case
      {U'К', false, "editB1"},   // the first one disabled
      {U'a', true, "buttonA0"},  // "&Alpha": the first in tab order, not the first made
      {U'b', true, "editF"},     // "&&" marks nothing
  };
  ASSERT_TRUE(driver::ShowAndActivate(form));
  // Each pass first resets buttonB0's enabled state and moves the focus to editF. This keeps the
  // passes independent, and a letter that marks nothing leaves editF focused.
  for (const Case& c : cases) {
    button_b0.SetEnabled(c.first_enabled);
    edit_f.SetFocus();
    driver::PressAlt(form, c.typed);
    // The typed character is shown as its hex code point.
    EXPECT_EQ(FocusedName(), c.focused) << "typed U+" << std::hex << static_cast<int>(c.typed);
  }
}

}  // namespace
}  // namespace toolkit
