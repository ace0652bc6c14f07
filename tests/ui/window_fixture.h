// A shown and active quiz window for a test, with the controls looked up by their names and
// clicks and keys sent as a user's would be, through the toolkit's test driver.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/group_box.h"
#include "toolkit/label.h"
#include "ui/Unit1.h"

namespace testing_support {

class WindowTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  ui::TForm1& Form() { return *form_; }
  toolkit::TControl& Control(const std::string& name);
  toolkit::TEdit& Edit(const std::string& name);
  toolkit::TButton& Button(const std::string& name);
  toolkit::TLabel& Label(const std::string& name);
  toolkit::TGroupBox& Box(const std::string& name);

  // A left click in the middle of the control.
  void ClickOn(const std::string& name);
  // Tab (or Shift+Tab) pressed in the window, routed to whatever has the focus.
  void PressTab(bool shift = false);
  // The name of the focused control, or "" when none has the focus.
  std::string FocusedName() const;
  // Clicks into the field, selects all it holds and types text over it.
  void TypeInto(const std::string& name, const std::string& text);

 private:
  std::unique_ptr<ui::TForm1> form_;
};

}  // namespace testing_support
