/*
 * Each test gets its own TForm1: SetUp creates and shows it, and TearDown destroys it, so no state
 * carries from one test to the next. Controls are found on the form by name and then checked
 * against the kind the caller asked for. A missing name or a wrong kind records a failure and
 * throws, so a caller never gets a null reference. Clicks, Tab presses and typing go through the
 * driver to the form this fixture owns.
 */
#include "window_fixture.h"

#include <stdexcept>

#include "toolkit/testing/driver.h"

namespace testing_support {

void WindowTest::SetUp() {
  form_ = std::make_unique<ui::TForm1>();
  // A failed ASSERT returns from SetUp, and gtest then skips the test body.
  ASSERT_TRUE(toolkit::driver::ShowAndActivate(*form_));
}

void WindowTest::TearDown() {
  form_.reset();
}

toolkit::TControl& WindowTest::Control(const std::string& name) {
  toolkit::TControl* control = form_->FindControl(name);
  if (control == nullptr) {
    ADD_FAILURE() << "no control " << name;
    throw std::runtime_error("no control " + name);
  }
  return *control;
}

namespace {

template <typename T>
T& As(toolkit::TControl& control) {
  auto* typed = dynamic_cast<T*>(&control);
  if (typed == nullptr) {
    ADD_FAILURE() << control.Name() << " is not of the expected kind";
    throw std::runtime_error(control.Name() + " is of another kind");
  }
  return *typed;
}

}  // namespace

toolkit::TEdit& WindowTest::Edit(const std::string& name) {
  return As<toolkit::TEdit>(Control(name));
}

toolkit::TButton& WindowTest::Button(const std::string& name) {
  return As<toolkit::TButton>(Control(name));
}

toolkit::TLabel& WindowTest::Label(const std::string& name) {
  return As<toolkit::TLabel>(Control(name));
}

toolkit::TGroupBox& WindowTest::Box(const std::string& name) {
  return As<toolkit::TGroupBox>(Control(name));
}

void WindowTest::ClickOn(const std::string& name) {
  toolkit::driver::Click(Control(name));
}

void WindowTest::PressTab(bool shift) {
  toolkit::driver::PressKey(*form_, toolkit::driver::Key::kTab, shift);
}

std::string WindowTest::FocusedName() const {
  return toolkit::driver::FocusedName(*form_);
}

void WindowTest::TypeInto(const std::string& name, const std::string& text) {
  toolkit::driver::TypeInto(*form_, Edit(name), text);
}

}  // namespace testing_support
