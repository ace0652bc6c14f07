// TEdit's text: any length, Cyrillic as typed, and numbers written to be read whole, in a
// smaller size of the same font when the field is too narrow for them.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QWidget>
#include <string>

#include "toolkit/edit.h"
#include "toolkit/form.h"
#include "toolkit/qt/testing.h"
#include "widget_probe.h"

namespace toolkit {
namespace {

using testing::GrabWindow;
using testing::InkBox;
using testing::RectInWindow;
using testing::ShowAndActivate;

const TFont kContestFont{"MS Sans Serif", 24, true, clMaroon};

bool Ink(const QColor& c) {
  return c.green() < 128;
}  // maroon text on a white field

// A contest field 41 pixels wide, and a reference field wide enough for anything.
class EditTest : public ::testing::Test {
 protected:
  EditTest() {
    form.SetOuterSize(500, 200);
    field.SetBounds(280, 72, 41, 37);
    field.SetFont(kContestFont);
    wide.SetBounds(8, 72, 250, 37);
    wide.SetFont(kContestFont);
  }

  int PixelSize(const TEdit& edit) const { return QFontInfo(WidgetOf(edit)->font()).pixelSize(); }
  const QLineEdit& LineEdit(const TEdit& edit) const {
    return *static_cast<const QLineEdit*>(WidgetOf(edit));
  }

  TForm form;
  TEdit& field = form.Add<TEdit>("Edit11");
  TEdit& wide = form.Add<TEdit>("wide");
};

TEST_F(EditTest, TextComesBackAsWrittenWhateverItsLength) {
  field.SetText("Название 1 команды");
  EXPECT_EQ(field.Text(), "Название 1 команды");
  const std::string long_text(40000, '7');  // past Qt's default limit of 32767 characters
  field.SetText(long_text);
  EXPECT_EQ(field.Text(), long_text);
  field.SetText("");
  EXPECT_EQ(field.Text(), "");
}

TEST_F(EditTest, AFittedNumberThatFitsKeepsTheNominalFont) {
  field.SetTextFitted("5");
  EXPECT_EQ(field.Text(), "5");
  EXPECT_EQ(PixelSize(field), 24);
}

TEST_F(EditTest, AFittedNumberTooWideForTheFieldShrinksUntilItShowsWhole) {
  field.SetTextFitted("-1234");
  ASSERT_TRUE(ShowAndActivate(form));
  const int fitted = PixelSize(field);
  EXPECT_LT(fitted, 24);
  // Not much smaller than needed: the text takes most of the field's inner width.
  const int advance = QFontMetrics(WidgetOf(field)->font()).horizontalAdvance("-1234");
  EXPECT_GT(advance, (41 - 8) * 8 / 10);
  // Same family, weight and colour; the control's font stays the nominal one.
  const QFontInfo info(WidgetOf(field)->font());
  EXPECT_EQ(info.family(), QFontInfo(WidgetOf(wide)->font()).family());
  EXPECT_TRUE(info.bold());
  EXPECT_EQ(LineEdit(field).palette().color(QPalette::Text), QColor(128, 0, 0));
  EXPECT_EQ(field.Font(), kContestFont);

  // Shows whole: as wide on screen as in the wide field at the same size.
  QFont same = WidgetOf(wide)->font();
  same.setPixelSize(fitted);
  WidgetOf(wide)->setFont(same);
  wide.SetTextFitted("-1234");    // fits, so it keeps the nominal size...
  WidgetOf(wide)->setFont(same);  // ...which the reference must not have
  const QImage image = GrabWindow(form);
  const QRect shown = InkBox(image, RectInWindow(field).adjusted(2, 2, -2, -2), Ink);
  const QRect whole = InkBox(image, RectInWindow(wide).adjusted(2, 2, -2, -2), Ink);
  EXPECT_NEAR(shown.width(), whole.width(), 1);  // cut, it would lack many pixels
}

TEST_F(EditTest, EveryFittingStartsAgainFromTheNominalSize) {
  field.SetTextFitted("-1234");
  ASSERT_LT(PixelSize(field), 24);
  field.SetTextFitted("7");
  EXPECT_EQ(PixelSize(field), 24);
  field.SetTextFitted("-1234");
  field.SetText("-1234");
  EXPECT_EQ(PixelSize(field), 24);  // plain text is written in the nominal font
}

}  // namespace
}  // namespace toolkit
