// Keyboard focus on Qt: hidden widgets skipped, no control focused after the window is left
// and activated again, and in a window smaller than its controls the whole of the control that
// Tab focuses brought into view.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPoint>
#include <QRect>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "focus_fixture.h"
#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/form.h"
#include "toolkit/group_box.h"
#include "toolkit/label.h"
#include "toolkit/qt/testing.h"
#include "widget_probe.h"

namespace toolkit {
namespace {

using contract::FocusTest;
using testing::PressKey;
using testing::RectInWindow;
using testing::ShowAndActivate;

// Disabled controls, the chain's order and the Alt letters are the toolkit's contract
// (tests/toolkit_contract); here what only Qt shows.
TEST_F(FocusTest, HiddenWidgetsAreSkipped) {
  WidgetOf(button_f)->hide();
  ASSERT_TRUE(ShowAndActivate(form));
  ASSERT_EQ(FocusedName(), "buttonB0");
  EXPECT_EQ(Walk(false, 5),
            (std::vector<std::string>{"editB1", "buttonA0", "editA1", "editF", "buttonB0"}));
}

TEST_F(FocusTest, NoControlIsFocusedEvenAfterTheWindowIsLeftAndActivatedAgain) {
  form.SetActiveControl(button_a0);
  ASSERT_TRUE(ShowAndActivate(form));
  button_a0.SetEnabled(false);
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  WidgetOf(form)->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(WidgetOf(form)));
  EXPECT_EQ(FocusedName(), "(none)");  // Qt would focus the first widget made, editF
  PressKey(form, Qt::Key_Tab);
  EXPECT_EQ(FocusedName(), "buttonB0");
}

// Fields and buttons spread over 890 x 625, seen through a client area of 300 x 200. The tab
// order runs right, down, back left and down again, so that Tab and Shift+Tab scroll each way.
class ScrolledFocusTest : public ::testing::Test {
 protected:
  ScrolledFocusTest() {
    form.SetOuterSize(300, 200);
    // A field shows a text cursor well inside its frame; Qt's own scrolling stops at that.
    const TFont contest_font{"MS Sans Serif", 24, true, clMaroon};
    const struct {
      TControl& control;
      QRect bounds;
    } places[] = {
        {field_a, {20, 20, 41, 37}},     {button_b, {400, 30, 57, 25}},
        {field_c, {700, 300, 117, 21}},  {field_d, {30, 420, 41, 37}},
        {button_e, {500, 590, 101, 25}}, {field_f, {840, 580, 49, 45}},
    };
    int order = 0;
    for (const auto& place : places) {
      place.control.SetBounds(place.bounds.x(), place.bounds.y(), place.bounds.width(),
                              place.bounds.height());
      place.control.SetTabOrder(order++);
    }
    field_a.SetFont(contest_font);
    field_d.SetFont(contest_font);
  }

  // The client area's visible part, in the window's coordinates.
  QRect Viewport() const {
    const QWidget* viewport = WidgetOf(form)->findChild<QScrollArea*>()->viewport();
    return {viewport->mapTo(WidgetOf(form), QPoint(0, 0)), viewport->size()};
  }

  TForm form;
  TEdit& field_a = form.Add<TEdit>("fieldA");
  TButton& button_b = form.Add<TButton>("buttonB");
  TEdit& field_c = form.Add<TEdit>("fieldC");
  TEdit& field_d = form.Add<TEdit>("fieldD");
  TButton& button_e = form.Add<TButton>("buttonE");
  TEdit& field_f = form.Add<TEdit>("fieldF");
};

TEST_F(ScrolledFocusTest, TabAndShiftTabBringTheWholeFocusedControlIntoView) {
  ASSERT_TRUE(ShowAndActivate(form));
  WidgetOf(form)->resize(300, 200);
  // On X11 the widget takes the new size at once and lays out its children when the server
  // confirms it.
  const QScrollArea& area = *WidgetOf(form)->findChild<QScrollArea*>();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return area.size() == QSize(300, 200) && area.horizontalScrollBar()->isVisible() &&
               area.verticalScrollBar()->isVisible();
      },
      2000));
  for (const Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::ShiftModifier}) {
    for (int press = 1; press <= 12; ++press) {  // twice round the chain
      PressKey(form, Qt::Key_Tab, modifiers);
      const TControl* focused = form.FocusedControl();
      ASSERT_NE(focused, nullptr);
      const QRect rect = RectInWindow(*focused);
      EXPECT_TRUE(Viewport().contains(rect))
          << (modifiers == Qt::NoModifier ? "Tab " : "Shift+Tab ") << press << ": "
          << focused->Name() << " at " << ::testing::PrintToString(rect) << ", view "
          << ::testing::PrintToString(Viewport());
    }
  }
}

}  // namespace
}  // namespace toolkit
