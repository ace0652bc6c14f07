// TForm: where it opens and how large, controls placed in its client area, a client area that
// scrolls when the window is smaller than its controls and fills with the form's colour when
// larger, and controls that own their widgets.
#include <gtest/gtest.h>

#include <QDir>
#include <QIcon>
#include <QImage>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/form.h"
#include "toolkit/group_box.h"
#include "toolkit/label.h"
#include "widget_probe.h"

namespace toolkit {
namespace {

using testing::ShowAndActivate;

// A window whose controls reach 1009 x 689, as the quiz's window does.
class FormTest : public ::testing::Test {
 protected:
  FormTest() {
    form.SetCaption("Логико-алгоритмическая викторина");
    form.SetColor(clMoneyGreen);
    panel.SetBounds(8, 8, 425, 337);
    corner.SetBounds(888, 632, 121, 57);
    edit.SetBounds(30, 40, 41, 37);
  }

  QPoint InWindow(const TControl& control) const {
    return control.Widget()->mapTo(form.Widget(), QPoint(0, 0));
  }
  QScrollArea& ScrollArea() const { return *form.Widget()->findChild<QScrollArea*>(); }

  TForm form;
  TGroupBox& panel = form.Add<TGroupBox>("GroupBox1");
  TButton& corner = form.Add<TButton>("btn9");
  TEdit& edit = panel.Add<TEdit>("Edit11");
};

TEST_F(FormTest, OpensAtItsPlaceWithItsOuterSizeAndCaption) {
  form.SetPosition(5, 2);
  form.SetOuterSize(1022, 736);
  ASSERT_TRUE(ShowAndActivate(form));
  const QWidget* window = form.Widget();
  EXPECT_EQ(window->frameGeometry(), QRect(5, 2, 1022, 736));
  EXPECT_EQ(window->windowTitle().toStdString(), "Логико-алгоритмическая викторина");
}

TEST_F(FormTest, ControlsSitAtTheirPositionsInTheClientAreaAndInTheirPanel) {
  form.SetOuterSize(1022, 736);
  ASSERT_TRUE(ShowAndActivate(form));
  EXPECT_EQ(InWindow(panel), QPoint(8, 8));
  EXPECT_EQ(InWindow(edit), QPoint(38, 48));  // relative to the panel's outer corner
  EXPECT_EQ(InWindow(corner), QPoint(888, 632));
  EXPECT_EQ(ScrollArea().horizontalScrollBar()->isVisible(), false);
  EXPECT_EQ(ScrollArea().verticalScrollBar()->isVisible(), false);
}

TEST_F(FormTest, TheClientAreaOpensNoSmallerThanTheControlsExtent) {
  form.SetOuterSize(600, 400);
  ASSERT_TRUE(ShowAndActivate(form));
  EXPECT_GE(form.Widget()->width(), 1009);
  EXPECT_GE(form.Widget()->height(), 689);
  EXPECT_FALSE(ScrollArea().horizontalScrollBar()->isVisible());
}

TEST_F(FormTest, MadeSmallerThanItsControlsTheClientAreaScrolls) {
  form.SetOuterSize(1022, 736);
  ASSERT_TRUE(ShowAndActivate(form));
  form.Widget()->resize(500, 300);
  QScrollArea& area = ScrollArea();
  // A window manager may still send the size from before the resize, and the scroll bars
  // follow each size in turn, so scroll to the end again until the new size has arrived.
  QPoint corner_end;
  const auto scrolled_to_the_end = [&] {
    area.horizontalScrollBar()->setValue(area.horizontalScrollBar()->maximum());
    area.verticalScrollBar()->setValue(area.verticalScrollBar()->maximum());
    corner_end = InWindow(corner) + QPoint(corner.Width(), corner.Height());
    return form.Widget()->size() == QSize(500, 300) && area.horizontalScrollBar()->isVisible() &&
           area.verticalScrollBar()->isVisible() && corner_end.x() <= area.viewport()->width() &&
           corner_end.y() <= area.viewport()->height();
  };
  // The far corner of the controls is then in view, and everything moved with it.
  ASSERT_TRUE(QTest::qWaitFor(scrolled_to_the_end, 2000))
      << "size " << form.Widget()->width() << "x" << form.Widget()->height() << ", corner end "
      << corner_end.x() << "," << corner_end.y() << ", viewport " << area.viewport()->width() << "x"
      << area.viewport()->height();
  EXPECT_GT(area.horizontalScrollBar()->value(), 0);
  EXPECT_GT(area.verticalScrollBar()->value(), 0);
  EXPECT_EQ(InWindow(edit) - InWindow(panel), QPoint(30, 40));
  EXPECT_EQ(corner.Left(), 888);  // positions in the form do not change by scrolling
}

TEST_F(FormTest, MadeLargerTheControlsKeepTheirPlacesAndTheColourFillsTheRest) {
  form.SetPosition(0, 0);  // all of it on the screen, where its pixels can be read
  form.SetOuterSize(1022, 736);
  ASSERT_TRUE(ShowAndActivate(form));
  form.Widget()->resize(1200, 900);
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.Widget()->width() == 1200; }, 1000));
  EXPECT_EQ(InWindow(panel), QPoint(8, 8));
  EXPECT_EQ(InWindow(corner), QPoint(888, 632));
  QImage image;
  const auto filled = [&] {
    image = testing::GrabWindow(form);
    return image.pixelColor(1199, 899) == QColor(192, 220, 192);
  };
  EXPECT_TRUE(QTest::qWaitFor(filled, 2000))
      << ::testing::PrintToString(image.pixelColor(1199, 899));
  EXPECT_EQ(image.pixelColor(1100, 100), QColor(192, 220, 192));
}

TEST_F(FormTest, TheIconHoldsEverySizeGiven) {
  QTemporaryDir dir;
  std::vector<std::string> files;
  for (int size : {16, 32, 48}) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    const QString file = QDir(dir.path()).filePath(QStringLiteral("icon-%1.png").arg(size));
    ASSERT_TRUE(image.save(file));
    files.push_back(file.toStdString());
  }
  form.SetIcon(files);
  ASSERT_TRUE(ShowAndActivate(form));
  // The window gets its icon once it has been painted.
  const auto sizes = [&] { return form.Widget()->windowIcon().availableSizes(); };
  EXPECT_TRUE(QTest::qWaitFor([&] { return !sizes().isEmpty(); }, 2000));
  EXPECT_EQ(sizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
}

TEST(FormOwnership, ControlsWhoseWidgetsQtDestroyedFirstAreNotDestroyedTwice) {
  // Run under the sanitizer build, a second delete would be reported.
  TForm form;
  TGroupBox& panel = form.Add<TGroupBox>("GroupBox1");
  TLabel& label = panel.Add<TLabel>("Label10");
  panel.Add<TEdit>("Edit10");
  delete label.Widget();
  EXPECT_EQ(label.Widget(), nullptr);
  delete panel.Widget();  // takes the edit's widget with it
  EXPECT_EQ(panel.Widget(), nullptr);
  EXPECT_EQ(form.FindControl("Edit10")->Widget(), nullptr);
}

TEST(FormOwnership, FindControlReachesIntoPanels) {
  TForm form;
  TGroupBox& panel = form.Add<TGroupBox>("GroupBox3");
  TEdit& edit = panel.Add<TEdit>("Edit31");
  EXPECT_EQ(form.FindControl("Edit31"), &edit);
  EXPECT_EQ(form.FindControl("GroupBox3"), &panel);
  EXPECT_EQ(form.FindControl("Edit32"), nullptr);
  EXPECT_EQ(edit.Parent(), &panel);
  EXPECT_EQ(edit.Widget()->parentWidget(), panel.Widget());
}

}  // namespace
}  // namespace toolkit
