// A number the window writes into a contest or total field shows whole, in a smaller font if it
// must; what the host types is left in the field's own font.
#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <stdexcept>
#include <string>

#include "window_fixture.h"

#include "toolkit/qt/testing.h"

namespace {

using testing_support::WindowTest;

// The width a line edit has for its text: inside its frame and text margins, less the two
// pixels it keeps free on either side.
int TextRoom(const QLineEdit& edit) {
  QStyleOptionFrame option;
  option.initFrom(&edit);
  option.rect = edit.rect();
  option.lineWidth =
      edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
  const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
  const QMargins margins = edit.textMargins();
  return contents.width() - margins.left() - margins.right() - 2 * 2;
}

class FittedNumbers : public WindowTest {
 protected:
  QLineEdit& LineEdit(const std::string& name) {
    auto* edit = qobject_cast<QLineEdit*>(WidgetOf(Edit(name)));
    if (edit == nullptr) {
      throw std::runtime_error(name + " has no line edit");
    }
    return *edit;
  }

  void ExpectShownWhole(const std::string& name, const std::string& text, const QFont& before) {
    SCOPED_TRACE(name + " showing " + text);
    QLineEdit& edit = LineEdit(name);
    ASSERT_EQ(edit.text().toStdString(), text);
    EXPECT_LE(QFontMetrics(edit.font()).horizontalAdvance(edit.text()), TextRoom(edit));
    EXPECT_EQ(edit.font().family(), before.family());
    EXPECT_EQ(edit.font().bold(), before.bold());
    EXPECT_LE(QFontInfo(edit.font()).pixelSize(), QFontInfo(before).pixelSize());
    EXPECT_EQ(edit.size(), QSize(Edit(name).Width(), Edit(name).Height()));
  }
};

TEST_F(FittedNumbers, WideContestScoreAndTotalShowWhole) {
  const QFont contest_font = LineEdit("Edit13").font();
  const QFont total_font = LineEdit("Edit10").font();
  for (int i = 0; i < 15; ++i) {
    Form().Button131Click();
  }
  ExpectShownWhole("Edit13", "-15", contest_font);
  // 8 x 15 + 5 = 125 in two contests.
  for (int i = 0; i < 8; ++i) {
    Form().Button143Click();
  }
  ExpectShownWhole("Edit14", "120", contest_font);
  Form().Button14Click();
  Form().Button112Click();
  Form().Button11Click();
  ExpectShownWhole("Edit10", "125", total_font);
  // At the layout's size "125" in the total's 32 px bold would not fit: it did shrink.
  EXPECT_LT(QFontInfo(LineEdit("Edit10").font()).pixelSize(), QFontInfo(total_font).pixelSize());
}

TEST_F(FittedNumbers, TextTypedByHandKeepsTheFieldsFont) {
  const QFont before = LineEdit("Edit22").font();
  TypeInto("Edit22", "1234567");
  EXPECT_EQ(Edit("Edit22").Text(), "1234567");
  EXPECT_EQ(LineEdit("Edit22").font(), before);
}

}  // namespace
