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

#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/form.h"
#include "toolkit/group_box.h"
#include "toolkit/label.h"
#include "toolkit/qt/testing.h"
#include "widget_probe.h"

namespace toolkit {
namespace {

using testing::PressKey;
using testing::RectInWindow;
using testing::ShowAndActivate;

// Two panels and two controls of the window's own. Everything is made in an order unlike the
// tab order, so that Qt's own order (the order of creation) gives other answers.
class FocusTest : public ::testing::Test {
 protected:
  FocusTest() {
    form.SetOuterSize(700, 400);
    int left = 8;
    for (TControl* control : std::vector<TControl*>{&edit_f, &button_f, &panel_a, &panel_b}) {
      control->SetBounds(left, 8, 160, 200);
      left += 170;
    }
    edit_f.SetTabOrder(3);
    button_f.SetTabOrder(2);
    panel_a.SetTabOrder(1);
    panel_b.SetTabOrder(0);
    label_a.SetBounds(8, 30, 100, 20);
    label_a.SetTabOrder(0);  // labels take no focus, whatever their place
    edit_a1.SetBounds(8, 60, 100, 24);
    edit_a1.SetTabOrder(1);
    button_a0.SetBounds(8, 100, 100, 24);
    button_a0.SetTabOrder(0);
    button_b0.SetBounds(8, 60, 100, 24);
    button_b0.SetTabOrder(0);
    edit_b1.SetBounds(8, 100, 100, 24);
    edit_b1.SetTabOrder(1);
  }

  std::string FocusedName() const {
    const TControl* focused = form.FocusedControl();
    return focused != nullptr ? focused->Name() : "(none)";
  }

  // Presses the key and gives the name of each control that had the focus after a press.
  std::vector<std::string> Walk(Qt::KeyboardModifiers modifiers, int presses) {
    std::vector<std::string> names;
    for (int i = 0; i < presses; ++i) {
      PressKey(form, Qt::Key_Tab, modifiers);
      names.push_back(FocusedName());
      // The focus is on the control's own widget, never on a panel or the scroll area.
      const TControl* focused = form.FocusedControl();
      EXPECT_TRUE(focused != nullptr && QApplication::focusWidget() == WidgetOf(*focused))
          << "after press " << i + 1;
    }
    return names;
  }

  TForm form;
  TEdit& edit_f = form.Add<TEdit>("editF");
  TButton& button_f = form.Add<TButton>("buttonF");
  TGroupBox& panel_a = form.Add<TGroupBox>("panelA");
  TLabel& label_a = panel_a.Add<TLabel>("labelA");
  TEdit& edit_a1 = panel_a.Add<TEdit>("editA1");
  TButton& button_a0 = panel_a.Add<TButton>("buttonA0");
  TGroupBox& panel_b = form.Add<TGroupBox>("panelB");
  TButton& button_b0 = panel_b.Add<TButton>("buttonB0");
  TEdit& edit_b1 = panel_b.Add<TEdit>("editB1");
};

// Disabled controls, the chain's order and the Alt letters are the toolkit's contract
// (tests/toolkit_contract); here what only Qt shows.
TEST_F(FocusTest, HiddenWidgetsAreSkipped) {
  WidgetOf(button_f)->hide();
  ASSERT_TRUE(ShowAndActivate(form));
  ASSERT_EQ(FocusedName(), "buttonB0");
  EXPECT_EQ(Walk(Qt::NoModifier, 5),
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
