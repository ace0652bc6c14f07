// The main of the toolkit's widget tests: a QApplication on the offscreen platform unless the
// caller chose another one, under a desktop theme as unlike the program's look as it gets (a
// dark palette and another style), which the toolkit must override.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>
#include <QTemporaryDir>

namespace {

QPalette DarkDesktopPalette() {
  QPalette dark(QColor(53, 53, 53));  // button colour; derives the rest
  dark.setColor(QPalette::Window, QColor(40, 40, 40));
  dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
  dark.setColor(QPalette::Base, QColor(25, 25, 25));
  dark.setColor(QPalette::Text, QColor(220, 220, 220));
  dark.setColor(QPalette::ButtonText, QColor(200, 200, 200));
  dark.setColor(QPalette::Disabled, QPalette::Text, QColor(255, 0, 0));
  return dark;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  // Qt warns on start without one; tests that read a child's output must not see that.
  QTemporaryDir runtime_dir;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime_dir.isValid()) {
    qputenv("XDG_RUNTIME_DIR", runtime_dir.path().toLocal8Bit());
  }
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
  QApplication::setPalette(DarkDesktopPalette());
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
