// Fonts: the layout's "MS Sans Serif" becomes an installed family no wider than the layout's
// text, with a real bold, at the layout's pixel heights; label text is left-aligned and whole.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QWidget>
#include <ostream>
#include <string>

#include "toolkit/form.h"
#include "toolkit/label.h"
#include "toolkit/qt/testing.h"
#include "widget_probe.h"

namespace toolkit {
namespace {

using testing::GrabWindow;
using testing::InkBox;
using testing::RectInWindow;
using testing::ShowAndActivate;

// QFontInfo reports the font actually resolved, not the one asked for. The family, the height in
// pixels and the bold face are checked on what Qt found.
TEST(Font, MsSansSerifIsLiberationSansAtThePixelHeightWithARealBold) {
  TForm form;
  TLabel& bold = form.Add<TLabel>("bold");
  bold.SetFont({"MS Sans Serif", 19, true, clBlue});
  TLabel& regular = form.Add<TLabel>("regular");
  regular.SetFont({"MS Sans Serif", 11, false, clWindowText});

  const QFontInfo bold_info(WidgetOf(bold)->font());
  EXPECT_EQ(bold_info.family(), "Liberation Sans");
  EXPECT_EQ(bold_info.pixelSize(), 19);
  EXPECT_TRUE(bold_info.bold());
  EXPECT_EQ(bold_info.styleName(), "Bold");  // the bold face itself, not an emboldened regular

  const QFontInfo regular_info(WidgetOf(regular)->font());
  EXPECT_EQ(regular_info.family(), "Liberation Sans");
  EXPECT_EQ(regular_info.pixelSize(), 11);
  EXPECT_FALSE(regular_info.bold());
}

// One caption of the layout, with the pixel height of its font and the width of its label box; the
// caption must fit that width as it is.
struct LayoutText {
  const char* text;
  int height;
  int width;  // of the label's box
};

// Names each parameter by its caption in test output.
void PrintTo(const LayoutText& t, std::ostream* out) {
  *out << t.text;
}

class LayoutTextTest : public ::testing::TestWithParam<LayoutText> {};

TEST_P(LayoutTextTest, ShowsWholeAndLeftAlignedInItsBox) {
  const LayoutText& text = GetParam();
  TForm form;
  form.SetColor(clMoneyGreen);
  form.SetOuterSize(400, 100);
  TLabel& label = form.Add<TLabel>("label");
  label.SetBounds(20, 20, text.width, 24);
  label.SetFont({"MS Sans Serif", text.height, true, clNavy});
  label.SetCaption(text.text);
  ASSERT_TRUE(ShowAndActivate(form));

  // The text's advance in the resolved font must not exceed the box, so the substitute family is
  // no wider than the layout allows.
  EXPECT_LE(QFontMetrics(WidgetOf(label)->font()).horizontalAdvance(QString::fromUtf8(text.text)),
            text.width);
  const QRect box = RectInWindow(label);
  // Ink is measured against 192,220,192, the form's background; an invalid box means nothing was
  // drawn in the label.
  const QRect ink = InkBox(GrabWindow(form), box, QColor(192, 220, 192));
  ASSERT_TRUE(ink.isValid());
  // Left-aligned: ink begins within two pixels of the box's left edge.
  EXPECT_LE(ink.left(), box.left() + 2);
  EXPECT_LT(ink.right(), box.right());  // a cut text would run to the box's edge
}

// Cyrillic captions at their layout sizes, plus "15" and "0" in boxes of only 21 and 11 pixels.
INSTANTIATE_TEST_SUITE_P(Labels, LayoutTextTest,
                         ::testing::Values(LayoutText{"Общее число баллов", 16, 180},
                                           LayoutText{"1. Кто быстрее", 19, 150},
                                           LayoutText{"2. Кто разбил окно?", 19, 198},
                                           LayoutText{"3. Конкурс капитанов", 19, 213},
                                           LayoutText{"4. Дешифратор", 19, 151},
                                           LayoutText{"30 секунд", 16, 84},
                                           LayoutText{"5 минут", 16, 66},
                                           LayoutText{"10 минут", 16, 76}, LayoutText{"15", 16, 21},
                                           LayoutText{"0", 16, 11}));

}  // namespace
}  // namespace toolkit
