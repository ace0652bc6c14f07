// Colours on screen: backgrounds exact to the pixel, text in its named colour, the program's
// palette in force under a dark desktop theme, the greyed look of disabled controls, the focus
// mark of buttons and scroll bars that stand out.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "toolkit/button.h"
#include "toolkit/color.h"
#include "toolkit/edit.h"
#include "toolkit/form.h"
#include "toolkit/group_box.h"
#include "toolkit/label.h"
#include "toolkit/qt/testing.h"
#include "widget_probe.h"

namespace toolkit {
namespace {

using testing::CountPixels;
using testing::GrabWindow;
using testing::InkBox;
using testing::PixelAt;
using testing::PressKey;
using testing::RectInWindow;
using testing::ShowAndActivate;

const QColor kMoneyGreen(192, 220, 192);
const QColor kWhite(255, 255, 255);
const QColor kMaroon(128, 0, 0);
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

bool Reddish(const QColor& c) {
  return c.red() > 150 && c.green() < 90 && c.blue() < 90;
}
bool Greyish(const QColor& c) {
  return c.red() < 200 && std::abs(c.red() - c.green()) < 8 && std::abs(c.red() - c.blue()) < 8;
}

// A window in money green with one team panel: a caption, a label with a short text in a
// wide box, an edit and a button, all as the layout makes them.
class LookTest : public ::testing::Test {
 protected:
  LookTest() {
    form.SetColor(clMoneyGreen);
    form.SetOuterSize(700, 500);
    panel.SetBounds(8, 8, 425, 337);
    panel.SetCaption("Команда №1");
    panel.SetFont({"MS Sans Serif", 24, true, clMaroon});
    label.SetBounds(48, 56, 150, 24);
    label.SetCaption("1.");
    label.SetFont({"MS Sans Serif", 19, true, clBlue});
    edit.SetBounds(280, 72, 41, 37);
    edit.SetFont({"MS Sans Serif", 24, true, clMaroon});
    edit.SetText("88");
    button.SetBounds(120, 88, 57, 25);
    button.SetFont({"MS Sans Serif", 16, true, clRed});
    button.SetCaption("Нет");
  }

  // A point of the panel's interior that no control covers.
  QPoint PanelInterior() const { return RectInWindow(panel).topLeft() + QPoint(200, 250); }
  // A point of the label's box to the right of its text.
  QPoint LabelBackground() const { return RectInWindow(label).topLeft() + QPoint(140, 12); }
  // A point of the edit's field to the right of its text.
  QPoint EditBackground() const { return RectInWindow(edit).topRight() + QPoint(-4, 18); }

  TForm form;
  TGroupBox& panel = form.Add<TGroupBox>("GroupBox1");
  TLabel& label = panel.Add<TLabel>("Label11");
  TEdit& edit = panel.Add<TEdit>("Edit11");
  TButton& button = panel.Add<TButton>("Button121");
};

TEST_F(LookTest, TheFormsColourFillsTheWholeClientAreaBeyondTheControls) {
  ASSERT_TRUE(ShowAndActivate(form));
  const QImage image = GrabWindow(form);
  ASSERT_GT(image.width(), 600);
  ASSERT_GT(image.height(), 400);
  EXPECT_EQ(PixelAt(image, {1, 1}), kMoneyGreen);
  EXPECT_EQ(PixelAt(image, {600, 400}), kMoneyGreen);
  EXPECT_EQ(PixelAt(image, {image.width() - 1, image.height() - 1}), kMoneyGreen);
}

TEST_F(LookTest, APanelsInteriorIsExactlyItsParentsColourOrItsOwn) {
  ASSERT_TRUE(ShowAndActivate(form));
  EXPECT_EQ(PixelAt(GrabWindow(form), PanelInterior()), kMoneyGreen);
  panel.SetColor(clWhite);
  EXPECT_EQ(PixelAt(GrabWindow(form), PanelInterior()), kWhite);
}

TEST_F(LookTest, LabelsWithoutAColourShowTheirPanelsColourAlsoAfterItChanges) {
  ASSERT_TRUE(ShowAndActivate(form));
  EXPECT_EQ(PixelAt(GrabWindow(form), LabelBackground()), kMoneyGreen);
  panel.SetColor(clWhite);
  EXPECT_EQ(PixelAt(GrabWindow(form), LabelBackground()), kWhite);
}

TEST_F(LookTest, ALabelWithoutCaptionAndWithAColourIsASolidRectangle) {
  TLabel& bar = form.Add<TLabel>("lbl17");
  bar.SetBounds(500, 270, 3, 10);
  bar.SetColor(clMaroon);
  ASSERT_TRUE(ShowAndActivate(form));
  const QImage image = GrabWindow(form);
  const QRect rect = RectInWindow(bar);
  EXPECT_EQ(CountPixels(image, rect, [](const QColor& c) { return c == kMaroon; }), 30);
  EXPECT_EQ(PixelAt(image, rect.topLeft() + QPoint(-1, 0)), kMoneyGreen);
  EXPECT_EQ(PixelAt(image, rect.bottomRight() + QPoint(1, 0)), kMoneyGreen);
}

TEST_F(LookTest, MovingALabelSidewaysRepaintsItAtItsNewPlaceOnly) {
  TLabel& marker = form.Add<TLabel>("lbl19");
  marker.SetBounds(500, 275, 3, 5);
  marker.SetColor(clMaroon);
  ASSERT_TRUE(ShowAndActivate(form));
  const QPoint old_place = RectInWindow(marker).center();
  marker.SetLeft(504);
  EXPECT_EQ(marker.Left(), 504);
  EXPECT_EQ(marker.Top(), 275);
  const QImage image = GrabWindow(form);
  EXPECT_EQ(PixelAt(image, RectInWindow(marker).center()), kMaroon);
  EXPECT_EQ(PixelAt(image, old_place), kMoneyGreen);
}

TEST_F(LookTest, EditsAreWhiteWithBlackWindowTextUnderADarkDesktopTheme) {
  edit.SetFont({"MS Sans Serif", 24, true, clWindowText});
  ASSERT_TRUE(ShowAndActivate(form));
  const QImage image = GrabWindow(form);
  EXPECT_EQ(PixelAt(image, EditBackground()), kWhite);
  EXPECT_GT(CountPixels(image, RectInWindow(edit), [](const QColor& c) { return c == kBlack; }),
            10);
}

TEST_F(LookTest, AnEditsBackgroundCanBeSetToRed) {
  edit.SetColor(clRed);
  ASSERT_TRUE(ShowAndActivate(form));
  EXPECT_EQ(PixelAt(GrabWindow(form), EditBackground()), kRed);
}

struct TextColourCase {
  const char* name;
  TColor color;
  QColor expected;
};

void PrintTo(const TextColourCase& c, std::ostream* out) {
  *out << c.name;
}

class TextColourTest : public LookTest, public ::testing::WithParamInterface<TextColourCase> {};

// Bold glyphs have stems wide enough for whole pixels of the exact colour.
TEST_P(TextColourTest, TextOfLabelsEditsAndButtonsShowsInItsNamedColour) {
  const TColor color = GetParam().color;
  label.SetFont({"MS Sans Serif", 19, true, color});
  edit.SetFont({"MS Sans Serif", 24, true, color});
  button.SetFont({"MS Sans Serif", 16, true, color});
  ASSERT_TRUE(ShowAndActivate(form));
  const QImage image = GrabWindow(form);
  const QColor expected = GetParam().expected;
  const auto exact = [&expected](const QColor& c) { return c == expected; };
  EXPECT_GT(CountPixels(image, RectInWindow(label), exact), 5) << "label";
  EXPECT_GT(CountPixels(image, RectInWindow(edit), exact), 5) << "edit";
  EXPECT_GT(CountPixels(image, RectInWindow(button), exact), 5) << "button";
}

INSTANTIATE_TEST_SUITE_P(NamedColours, TextColourTest,
                         ::testing::Values(TextColourCase{"Maroon", clMaroon, QColor(128, 0, 0)},
                                           TextColourCase{"Navy", clNavy, QColor(0, 0, 128)},
                                           TextColourCase{"Blue", clBlue, QColor(0, 0, 255)},
                                           TextColourCase{"Red", clRed, QColor(255, 0, 0)},
                                           TextColourCase{"WindowText", clWindowText,
                                                          QColor(0, 0, 0)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LookTest, APanelTurnedWhiteLeavesItsEditsAndButtonsAsTheyWere) {
  ASSERT_TRUE(ShowAndActivate(form));
  const QImage before = GrabWindow(form);
  panel.SetColor(clWhite);
  const QImage after = GrabWindow(form);
  for (const TControl* control : std::initializer_list<const TControl*>{&edit, &button}) {
    // The outermost ring of pixels is left out: the edit's rounded corners let the panel
    // show through.
    const QRect rect = RectInWindow(*control).adjusted(1, 1, -1, -1);
    EXPECT_EQ(before.copy(rect), after.copy(rect)) << control->Name();
  }
}

TEST_F(LookTest, AButtonIsRaisedAndSinksWhileItIsDown) {
  const QColor light(255, 255, 255);
  const QColor shadow(105, 105, 105);
  const QColor face(240, 240, 240);
  ASSERT_TRUE(ShowAndActivate(form));
  const QRect rect = RectInWindow(button);
  const QImage up = GrabWindow(form);
  EXPECT_EQ(PixelAt(up, rect.topLeft()), light);
  EXPECT_EQ(PixelAt(up, rect.bottomRight()), shadow);
  EXPECT_EQ(PixelAt(up, rect.topLeft() + QPoint(3, 3)), face);

  static_cast<QPushButton*>(WidgetOf(button))->setDown(true);
  const QImage down = GrabWindow(form);
  EXPECT_EQ(PixelAt(down, rect.topLeft()), shadow);
  EXPECT_EQ(PixelAt(down, rect.bottomRight()), light);
  EXPECT_EQ(PixelAt(down, rect.topLeft() + QPoint(3, 3)), face);
}

TEST_F(LookTest, DisabledControlsAreGreyedOutAlsoWhenTheirTextHasItsOwnColour) {
  ASSERT_TRUE(ShowAndActivate(form));
  const QImage open = GrabWindow(form);
  ASSERT_GT(CountPixels(open, RectInWindow(button), Reddish), 5);
  ASSERT_GT(CountPixels(open, RectInWindow(edit), Reddish), 5);  // maroon
  ASSERT_EQ(PixelAt(open, EditBackground()), kWhite);

  button.SetEnabled(false);
  edit.SetEnabled(false);
  const QImage locked = GrabWindow(form);
  EXPECT_EQ(CountPixels(locked, RectInWindow(button), Reddish), 0);
  EXPECT_EQ(CountPixels(locked, RectInWindow(edit), Reddish), 0);
  EXPECT_GT(CountPixels(locked, RectInWindow(button), Greyish), 5);
  EXPECT_GT(CountPixels(locked, RectInWindow(edit), Greyish), 5);
  EXPECT_NE(PixelAt(locked, EditBackground()), kWhite);
}

// The focus mark: a dotted line in the caption's colour three pixels inside the button's
// edge, clear of its two-pixel bevel, around the caption. Sampled along the mark's top row
// and left column: 'x' in the caption's colour, '.' not.
std::string MarkTopRow(const QImage& image, const QRect& button) {
  std::string row;
  for (int x = button.left() + 3; x <= button.right() - 3; ++x) {
    row += PixelAt(image, {x, button.top() + 3}) == kRed ? 'x' : '.';
  }
  return row;
}
std::string MarkLeftColumn(const QImage& image, const QRect& button) {
  std::string column;
  for (int y = button.top() + 3; y <= button.bottom() - 3; ++y) {
    column += PixelAt(image, {button.left() + 3, y}) == kRed ? 'x' : '.';
  }
  return column;
}
std::string Dotted(int length) {
  std::string dots;
  for (int i = 0; i < length; ++i) {
    dots += i % 2 == 0 ? 'x' : '.';
  }
  return dots;
}

TEST_F(LookTest, TheFocusedButtonShowsADottedMarkAroundItsCaptionThatMovesWithTheFocus) {
  TButton& other = panel.Add<TButton>("Button122");
  other.SetBounds(192, 88, 57, 25);
  other.SetFont({"MS Sans Serif", 16, true, clRed});
  other.SetCaption("Да");
  button.SetTabOrder(0);
  other.SetTabOrder(1);
  edit.SetTabOrder(2);
  ASSERT_TRUE(ShowAndActivate(form));
  const QRect first = RectInWindow(button);
  const QRect second = RectInWindow(other);
  const std::string none_across(51, '.');
  const std::string none_down(19, '.');

  button.SetFocus();
  QImage image = GrabWindow(form);
  EXPECT_EQ(MarkTopRow(image, first), Dotted(51));
  EXPECT_EQ(MarkLeftColumn(image, first), Dotted(19));
  // Inside the face: the caption's red, mark and glyphs, fills exactly the mark's box.
  EXPECT_EQ(InkBox(image, first, [](const QColor& c) { return c == kRed; }),
            first.adjusted(3, 3, -3, -3));
  EXPECT_EQ(MarkTopRow(image, second), none_across);

  PressKey(form, Qt::Key_Tab);
  image = GrabWindow(form);
  EXPECT_EQ(MarkTopRow(image, first), none_across);
  EXPECT_EQ(MarkLeftColumn(image, first), none_down);
  EXPECT_EQ(MarkTopRow(image, second), Dotted(51));
  EXPECT_EQ(MarkLeftColumn(image, second), Dotted(19));

  // Disabled, the focused button loses the focus, and no button shows the mark.
  other.SetEnabled(false);
  image = GrabWindow(form);
  EXPECT_EQ(MarkTopRow(image, first), none_across);
  EXPECT_EQ(CountPixels(image, second.adjusted(3, 3, -3, -3),
                        [](const QColor& c) { return c.red() > 2 * c.green() + 40; }),
            0);
}

int Grey(const QColor& c) {
  return qGray(c.rgb());
}

// A window smaller than its controls scrolls, and its scroll bars stand out as a desktop's
// ordinary ones do: a raised handle clearly lighter or darker than its groove, edged with a
// dark line, and a dark arrow in a button at each end.
TEST_F(LookTest, ScrollBarsShowARaisedHandleThatStandsOutFromItsGrooveAndArrowsAtBothEnds) {
  TLabel& far = form.Add<TLabel>("far");
  far.SetBounds(1590, 1190, 10, 10);
  ASSERT_TRUE(ShowAndActivate(form));
  auto* area = WidgetOf(form)->findChild<QScrollArea*>();
  ASSERT_NE(area, nullptr);
  WidgetOf(form)->resize(400, 300);
  ASSERT_TRUE(QTest::qWaitFor([area] {
    return area->horizontalScrollBar()->isVisible() && area->verticalScrollBar()->isVisible();
  }));
  const QImage image = GrabWindow(form);
  for (QScrollBar* bar : {area->verticalScrollBar(), area->horizontalScrollBar()}) {
    ASSERT_EQ(bar->value(), 0);
    const bool vertical = bar->orientation() == Qt::Vertical;
    const QRect rect(bar->mapTo(bar->window(), QPoint(0, 0)), bar->size());
    const int thickness = vertical ? rect.width() : rect.height();
    // The bar's middle line from its start to its end.
    std::vector<QColor> line;
    const QPoint middle = rect.center();
    for (int i = 0; i < (vertical ? rect.height() : rect.width()); ++i) {
      line.push_back(PixelAt(image, vertical ? QPoint(middle.x(), rect.top() + i)
                                             : QPoint(rect.left() + i, middle.y())));
    }
    const char* name = vertical ? "vertical" : "horizontal";
    // At value 0 the handle starts where the first arrow button ends.
    const QColor handle = line[thickness + 8];
    const QColor groove = line[line.size() * 3 / 4];
    EXPECT_GE(std::abs(Grey(handle) - Grey(groove)), 32)
        << name << ": handle " << Grey(handle) << ", groove " << Grey(groove);
    int darkest_edge = 255;
    for (std::size_t i = thickness + 8; i < line.size() * 3 / 4; ++i) {
      darkest_edge = std::min(darkest_edge, Grey(line[i]));
    }
    EXPECT_LE(darkest_edge, 110) << name;
    const auto dark = [](const QColor& c) { return qGray(c.rgb()) < 64; };
    const QRect first_button(rect.topLeft(), QSize(thickness, thickness));
    const QRect last_button(rect.bottomRight() - QPoint(thickness - 1, thickness - 1),
                            QSize(thickness, thickness));
    EXPECT_GE(CountPixels(image, first_button, dark), 8) << name;
    EXPECT_GE(CountPixels(image, last_button, dark), 8) << name;
  }
}

}  // namespace
}  // namespace toolkit
