// A window of two panels and two controls of its own, whose tab order is given apart from the
// order they were made in; for the focus tests of every back-end.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/form.h"
#include "toolkit/group_box.h"
#include "toolkit/label.h"
#include "toolkit/testing/driver.h"

namespace toolkit::contract {

// Two panels and two controls of the window's own. Everything is made in an order unlike the
// tab order, so that a back-end's own order (the order of creation) gives other answers.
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
    panel_a.SetCaption("&Alpha");
    panel_b.SetTabOrder(0);
    panel_b.SetCaption("&Команда A&&B");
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
    const std::string name = driver::FocusedName(form);
    return name.empty() ? "(none)" : name;
  }

  // Presses Tab and gives the name of each control that had the focus after a press.
  std::vector<std::string> Walk(bool shift, int presses) {
    std::vector<std::string> names;
    for (int i = 0; i < presses; ++i) {
      driver::PressKey(form, driver::Key::kTab, shift);
      names.push_back(FocusedName());
      // The system's focus is on the control itself, never on a panel or the client area.
      const TControl* focused = form.FocusedControl();
      EXPECT_TRUE(focused != nullptr && driver::HasSystemFocus(*focused))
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

}  // namespace toolkit::contract
