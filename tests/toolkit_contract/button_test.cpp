// TButton's OnClick: once per click and once per press of Space, Return or the keypad's Enter
// while the button has the focus, a held key counting once; nothing while disabled.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "button_fixture.h"
#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/form.h"
#include "toolkit/testing/driver.h"

namespace toolkit {
namespace {

using contract::ButtonTest;
using contract::PressCase;
using driver::Key;

// Joins the button fixture with a PressCase parameter, so each case's press lambda acts on that
// test's own form and button.
class ButtonPressTest : public ButtonTest, public ::testing::WithParamInterface<PressCase> {};

// The two asserts make sure the press reaches a shown button that has the focus. The held-key
// cases must still end at one click, not one per repeat.
TEST_P(ButtonPressTest, EachPressIsExactlyOneClick) {
  ASSERT_TRUE(driver::ShowAndActivate(form));
  ASSERT_TRUE(button.Focused());
  GetParam().press(*this);
  EXPECT_EQ(clicks, 1);
}

// The last lambda gives each instance its case's name, as in
// Presses/ButtonPressTest.EachPressIsExactlyOneClick/HeldSpace, and the fixture's PrintTo shows
// the same name in messages.
INSTANTIATE_TEST_SUITE_P(
    Presses, ButtonPressTest,
    ::testing::Values(
        PressCase{"MouseClick", [](ButtonTest& t) { driver::Click(t.button); }},
        PressCase{"Space", [](ButtonTest& t) { driver::PressKey(t.form, Key::kSpace); }},
        PressCase{"Return", [](ButtonTest& t) { driver::PressKey(t.form, Key::kReturn); }},
        PressCase{"KeypadEnter",
                  [](ButtonTest& t) { driver::PressKey(t.form, Key::kKeypadEnter); }},
        PressCase{"HeldSpace", [](ButtonTest& t) { driver::HoldKey(t.form, Key::kSpace, 5); }},
        PressCase{"HeldReturn", [](ButtonTest& t) { driver::HoldKey(t.form, Key::kReturn, 5); }},
        PressCase{"HeldKeypadEnter",
                  [](ButtonTest& t) { driver::HoldKey(t.form, Key::kKeypadEnter, 5); }},
        PressCase{"ClickMethod", [](ButtonTest& t) { t.button.Click(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// With the edit focused, Return and keypad Enter reach neither the button nor the edit's text.
// Space types into the edit, leaving its text a single space.
TEST_F(ButtonTest, ReturnClicksOnlyTheButtonThatHasTheFocus) {
  form.SetActiveControl(edit);
  ASSERT_TRUE(driver::ShowAndActivate(form));
  driver::PressKey(form, Key::kReturn);
  driver::PressKey(form, Key::kKeypadEnter);
  driver::PressKey(form, Key::kSpace);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(edit.Text(), " ");
}

// The button is disabled after it has opened with the focus, so it must also give the focus up.
TEST_F(ButtonTest, ADisabledButtonIgnoresClicksKeysAndClick) {
  ASSERT_TRUE(driver::ShowAndActivate(form));
  button.SetEnabled(false);
  driver::Click(button);
  driver::PressKey(form, Key::kSpace);
  driver::PressKey(form, Key::kReturn);
  driver::HoldKey(form, Key::kSpace, 3);
  button.Click();
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button.Focused());
}

// clicks is reset before each key so that each pass checks only its own pair; the streamed name
// tells which key failed.
TEST_F(ButtonTest, TwoClicksOrTwoPressesInQuickSuccessionAreTwoClicks) {
  ASSERT_TRUE(driver::ShowAndActivate(form));
  driver::Click(button);
  driver::Click(button);
  EXPECT_EQ(clicks, 2);
  for (const Key key : {Key::kSpace, Key::kReturn}) {
    clicks = 0;
    driver::PressKey(form, key);
    driver::PressKey(form, key);
    EXPECT_EQ(clicks, 2) << (key == Key::kSpace ? "Space" : "Return");
  }
}

// The full click after the aborted one still counts, so a press released off the button leaves
// nothing behind that would swallow the next one.
TEST_F(ButtonTest, APressReleasedOffTheButtonIsNoClick) {
  ASSERT_TRUE(driver::ShowAndActivate(form));
  driver::ClickReleasedOutside(button);
  EXPECT_EQ(clicks, 0);
  driver::Click(button);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace toolkit
