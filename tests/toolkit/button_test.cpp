// TButton's OnClick: once per click and once per press of Space, Return or the keypad's Enter
// while the button has the focus, a held key counting once; nothing while disabled.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <functional>
#include <ostream>
#include <string>

#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/form.h"
#include "widget_probe.h"

namespace toolkit {
namespace {

using testing::HoldKey;
using testing::HoldKeyAsX11Does;
using testing::PressKey;
using testing::RectInWindow;
using testing::ShowAndActivate;

class ButtonTest : public ::testing::Test {
 public:
  ButtonTest() {
    form.SetOuterSize(300, 200);
    button.SetBounds(8, 8, 101, 25);
    button.SetCaption("Начать");
    button.SetTabOrder(0);
    button.SetOnClick([this] { ++clicks; });
    edit.SetBounds(8, 50, 117, 21);
    edit.SetTabOrder(1);
    form.SetActiveControl(button);
  }

  void ClickWithMouse() {
    QTest::mouseClick(form.Widget()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      RectInWindow(button).center());
  }

  TForm form;
  TButton& button = form.Add<TButton>("btn1");
  TEdit& edit = form.Add<TEdit>("edt1");
  int clicks = 0;
};

struct PressCase {
  const char* name;
  std::function<void(ButtonTest&)> press;
};

void PrintTo(const PressCase& c, std::ostream* out) {
  *out << c.name;
}

class ButtonPressTest : public ButtonTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(ButtonPressTest, EachPressIsExactlyOneClick) {
  ASSERT_TRUE(ShowAndActivate(form));
  ASSERT_TRUE(button.Focused());
  GetParam().press(*this);
  EXPECT_EQ(clicks, 1);
  // Taking Enter does not make it the default button, which Qt would draw differently.
  const auto* push = static_cast<const QPushButton*>(button.Widget());
  EXPECT_FALSE(push->isDefault());
  EXPECT_FALSE(push->autoDefault());
}

INSTANTIATE_TEST_SUITE_P(
    Presses, ButtonPressTest,
    ::testing::Values(
        PressCase{"MouseClick", [](ButtonTest& t) { t.ClickWithMouse(); }},
        PressCase{"Space", [](ButtonTest& t) { PressKey(t.form, Qt::Key_Space); }},
        PressCase{"Return", [](ButtonTest& t) { PressKey(t.form, Qt::Key_Return); }},
        PressCase{"KeypadEnter",
                  [](ButtonTest& t) { PressKey(t.form, Qt::Key_Enter, Qt::KeypadModifier); }},
        PressCase{"HeldSpace", [](ButtonTest& t) { HoldKey(t.form, Qt::Key_Space, 5); }},
        PressCase{"HeldReturn", [](ButtonTest& t) { HoldKey(t.form, Qt::Key_Return, 5); }},
        PressCase{"HeldKeypadEnter",
                  [](ButtonTest& t) { HoldKey(t.form, Qt::Key_Enter, 5, Qt::KeypadModifier); }},
        PressCase{"SpaceHeldOnX11", [](ButtonTest&) { HoldKeyAsX11Does(Qt::Key_Space, 5); }},
        PressCase{"ReturnHeldOnX11", [](ButtonTest&) { HoldKeyAsX11Does(Qt::Key_Return, 5); }},
        PressCase{"ClickMethod", [](ButtonTest& t) { t.button.Click(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ButtonTest, ReturnClicksOnlyTheButtonThatHasTheFocus) {
  form.SetActiveControl(edit);
  ASSERT_TRUE(ShowAndActivate(form));
  PressKey(form, Qt::Key_Return);
  PressKey(form, Qt::Key_Enter, Qt::KeypadModifier);
  PressKey(form, Qt::Key_Space);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(edit.Text(), " ");
}

TEST_F(ButtonTest, ADisabledButtonIgnoresClicksKeysAndClick) {
  ASSERT_TRUE(ShowAndActivate(form));
  button.SetEnabled(false);
  ClickWithMouse();
  PressKey(form, Qt::Key_Space);
  PressKey(form, Qt::Key_Return);
  button.Click();
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button.Focused());
}

TEST_F(ButtonTest, TwoClicksOrTwoPressesInQuickSuccessionAreTwoClicks) {
  ASSERT_TRUE(ShowAndActivate(form));
  ClickWithMouse();
  ClickWithMouse();
  EXPECT_EQ(clicks, 2);
  for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
    clicks = 0;
    PressKey(form, key);
    PressKey(form, key);
    EXPECT_EQ(clicks, 2) << key;
  }
}

}  // namespace
}  // namespace toolkit
