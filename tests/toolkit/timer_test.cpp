// TTimer on Qt: with no sink, the error box of a refused timer is a message box that the
// program outlives. The timer's contract on every back-end is in tests/toolkit_contract.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <string>

#include "toolkit/testing/hooks.h"
#include "toolkit/timer.h"

namespace toolkit {
namespace {

TEST(TimerRefusal, WithoutASinkTheErrorBoxIsAMessageBoxThatTheProgramOutlives) {
  TTimer timer;
  std::string shown;
  // The box is modal: look at it and close it from within its own event loop.
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, &closer, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      shown = box->text().toStdString();
      box->accept();
    }
  });
  closer.start(50);
  SetTimerRefusalForTesting(true);
  timer.SetEnabled(true);
  SetTimerRefusalForTesting(false);
  EXPECT_FALSE(timer.Enabled());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.empty(); }, 3000));
  EXPECT_EQ(shown, "Not enough timers available");
  QTest::qWait(100);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace toolkit
