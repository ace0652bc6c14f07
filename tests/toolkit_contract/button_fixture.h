// A window with a focused button that counts its clicks, and a field after it in the tab order;
// for the button tests of every back-end.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/form.h"

namespace toolkit::contract {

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

  TForm form;
  TButton& button = form.Add<TButton>("btn1");
  TEdit& edit = form.Add<TEdit>("edt1");
  int clicks = 0;
};

struct PressCase {
  const char* name;
  std::function<void(ButtonTest&)> press;
};

inline void PrintTo(const PressCase& c, std::ostream* out) {
  *out << c.name;
}

}  // namespace toolkit::contract
