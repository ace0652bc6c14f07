#include "window_fixture.h"

#include <QTest>
#include <QWidget>
#include <QWindow>
#include <stdexcept>

#include "toolkit/qt/testing.h"

namespace testing_support {

void WindowTest::SetUp() {
  form_ = std::make_unique<ui::TForm1>();
  form_->Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(WidgetOf(*form_)->window()));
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
  QTest::mouseClick(WidgetOf(Control(name)), Qt::LeftButton);
}

void WindowTest::PressTab() {
  QTest::keyClick(WidgetOf(*form_)->window()->windowHandle(), Qt::Key_Tab);
}

std::string WindowTest::FocusedName() const {
  const toolkit::TControl* focused = form_->FocusedControl();
  return focused != nullptr ? focused->Name() : std::string();
}

void WindowTest::TypeInto(const std::string& name, const std::string& text) {
  ClickOn(name);
  QWindow* window = WidgetOf(*form_)->window()->windowHandle();
  QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(window, Qt::Key_Backspace);
  // One key per character, with its text, so that any letter can be typed, not only ASCII.
  for (const QChar character : QString::fromStdString(text)) {
    QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(character), Qt::NoModifier);
  }
}

}  // namespace testing_support
