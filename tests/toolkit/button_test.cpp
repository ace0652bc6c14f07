// TButton on Qt: taking Enter does not make it a default button, a key held as X11 reports it
// and keys re-sent by a screen reader count as a user's presses. The presses common to every
// back-end are in tests/toolkit_contract.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "button_fixture.h"
#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/form.h"
#include "toolkit/qt/testing.h"
#include "widget_probe.h"

namespace toolkit {
namespace {

using contract::ButtonTest;
using contract::PressCase;
using testing::HoldKeyAsX11Does;
using testing::PressKey;
using testing::ShowAndActivate;

class ButtonPressTest : public ButtonTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(ButtonPressTest, EachPressIsExactlyOneClickAndNoDefaultButton) {
  ASSERT_TRUE(ShowAndActivate(form));
  ASSERT_TRUE(button.Focused());
  GetParam().press(*this);
  EXPECT_EQ(clicks, 1);
  // Taking Enter does not make it the default button, which Qt would draw differently.
  const auto* push = static_cast<const QPushButton*>(WidgetOf(button));
  EXPECT_FALSE(push->isDefault());
  EXPECT_FALSE(push->autoDefault());
}

INSTANTIATE_TEST_SUITE_P(
    Presses, ButtonPressTest,
    ::testing::Values(
        PressCase{"Return", [](ButtonTest& t) { PressKey(t.form, Qt::Key_Return); }},
        PressCase{"KeypadEnter",
                  [](ButtonTest& t) { PressKey(t.form, Qt::Key_Enter, Qt::KeypadModifier); }},
        PressCase{"SpaceHeldOnX11", [](ButtonTest&) { HoldKeyAsX11Does(Qt::Key_Space, 5); }},
        PressCase{"ReturnHeldOnX11", [](ButtonTest&) { HoldKeyAsX11Does(Qt::Key_Return, 5); }}),
    [](const auto& info) { return std::string(info.param.name); });

// While a screen reader listens to keys, Qt holds each key event back until the screen reader
// has seen it and then posts a copy: same key, scan code and repeat mark, but time stamp 0.
struct ReSentKey {
  QEvent::Type type;
  bool auto_repeat;
};

constexpr ReSentKey kDown{QEvent::KeyPress, false};
constexpr ReSentKey kUp{QEvent::KeyRelease, false};
constexpr ReSentKey kRepeatDown{QEvent::KeyPress, true};
constexpr ReSentKey kRepeatUp{QEvent::KeyRelease, true};

void PostAsScreenReaderDoes(Qt::Key key, const std::vector<ReSentKey>& events) {
  constexpr quint32 kScanCode = 65;
  for (const ReSentKey& e : events) {
    auto* event =
        new QKeyEvent(e.type, key, Qt::NoModifier, kScanCode, 0, 0,
                      key == Qt::Key_Space ? QStringLiteral(" ") : QString(), e.auto_repeat);
    ASSERT_EQ(event->timestamp(), 0u);
    QCoreApplication::postEvent(QApplication::focusWidget(), event);
  }
  QCoreApplication::processEvents();
}

std::vector<ReSentKey> Times(int n, std::vector<ReSentKey> pattern) {
  std::vector<ReSentKey> all;
  for (int i = 0; i < n; ++i) {
    all.insert(all.end(), pattern.begin(), pattern.end());
  }
  return all;
}

std::vector<ReSentKey> Then(std::vector<ReSentKey> a, const std::vector<ReSentKey>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct ReSentCase {
  const char* name;
  Qt::Key key;
  std::vector<ReSentKey> events;
  int clicks;
};

void PrintTo(const ReSentCase& c, std::ostream* out) {
  *out << c.name;
}

class ButtonUnderScreenReaderTest : public ButtonTest,
                                    public ::testing::WithParamInterface<ReSentCase> {};

TEST_P(ButtonUnderScreenReaderTest, EverySeparatePressIsOneClickAndAHeldKeyIsOne) {
  ASSERT_TRUE(ShowAndActivate(form));
  ASSERT_TRUE(button.Focused());
  PostAsScreenReaderDoes(GetParam().key, GetParam().events);
  EXPECT_EQ(clicks, GetParam().clicks);
}

INSTANTIATE_TEST_SUITE_P(
    ReSentKeys, ButtonUnderScreenReaderTest,
    ::testing::Values(
        ReSentCase{"SpaceTwice", Qt::Key_Space, Times(2, {kDown, kUp}), 2},
        ReSentCase{"ReturnThreeTimes", Qt::Key_Return, Times(3, {kDown, kUp}), 3},
        // A held key: Qt marks the repeats (release and press pairs on X11) and the copies keep
        // the mark.
        ReSentCase{"SpaceHeld", Qt::Key_Space,
                   Then(Then({kDown}, Times(5, {kRepeatUp, kRepeatDown})), {kUp}), 1},
        // Repeated presses with no release between them, as some servers send them.
        ReSentCase{"ReturnHeldWithoutReleases", Qt::Key_Return,
                   Then(Then({kDown}, Times(5, {kDown})), {kUp}), 1},
        ReSentCase{"SpaceHeldThenPressedAgain", Qt::Key_Space,
                   Then(Then({kDown}, Times(3, {kRepeatUp, kRepeatDown})), {kUp, kDown, kUp}), 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ButtonTest, ASpacePressWorksAgainAfterTabbingAwayAndBackUnderAScreenReader) {
  ASSERT_TRUE(ShowAndActivate(form));
  PostAsScreenReaderDoes(Qt::Key_Space, {kDown, kUp});
  PressKey(form, Qt::Key_Tab);
  ASSERT_TRUE(edit.Focused());
  PressKey(form, Qt::Key_Tab, Qt::ShiftModifier);
  ASSERT_TRUE(button.Focused());
  PostAsScreenReaderDoes(Qt::Key_Space, {kDown, kUp});
  EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace toolkit
