// Bevels, frames and the focus mark at a scale factor other than 1 (QT_SCALE_FACTOR, set by
// CTest to 1.5 and 2): every line equally thick on all four sides in whole device pixels, in
// exact colours, and nothing of a button's face outside its dark edges. Controls stand at odd
// and even places, which a fractional factor puts on half and whole device pixels.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QWidget>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "toolkit/button.h"
#include "toolkit/color.h"
#include "toolkit/edit.h"
#include "toolkit/form.h"
#include "toolkit/group_box.h"
#include "toolkit/qt/testing.h"
#include "widget_probe.h"

namespace toolkit {
namespace {

using testing::GrabWindow;
using testing::InkBox;
using testing::PixelAt;
using testing::RectInWindow;
using testing::ShowAndActivate;

const QColor kMoneyGreen(192, 220, 192);
const QColor kRed(255, 0, 0);
// The raised bevel from outside in, and the face.
const QColor kLight(255, 255, 255);
const QColor kMidlight(227, 227, 227);
const QColor kFace(240, 240, 240);
const QColor kDark(160, 160, 160);
const QColor kShadow(105, 105, 105);

struct ColourRun {
  QColor color;
  int length;
};

void PrintTo(const ColourRun& run, std::ostream* out) {
  *out << "(" << run.color.red() << ", " << run.color.green() << ", " << run.color.blue() << ")*"
       << run.length;
}

// The colours met along a line of device pixels, each with how many pixels it lasts.
std::vector<ColourRun> RunsAlong(const QImage& image, QPoint from, QPoint step, int count) {
  std::vector<ColourRun> runs;
  for (int i = 0; i < count; ++i) {
    const QColor color = PixelAt(image, from + i * step);
    if (!runs.empty() && runs.back().color == color) {
      ++runs.back().length;
    } else {
      runs.push_back({color, 1});
    }
  }
  return runs;
}

std::vector<QColor> ColoursOf(const std::vector<ColourRun>& runs) {
  std::vector<QColor> colours;
  for (const ColourRun& run : runs) {
    colours.push_back(run.color);
  }
  return colours;
}

class ScaledLookTest : public ::testing::Test {
 protected:
  // Small enough for the test platform's screen of 800 × 600 device pixels at 2x.
  ScaledLookTest() {
    form.SetColor(clMoneyGreen);
    form.SetOuterSize(380, 290);
    odd_panel.SetBounds(7, 9, 181, 131);
    even_panel.SetBounds(200, 8, 170, 130);
    for (TGroupBox* panel : {&odd_panel, &even_panel}) {
      panel->SetCaption("Команда");
      panel->SetFont({"MS Sans Serif", 24, true, clMaroon});
    }
    odd_button.SetBounds(14, 40, 57, 25);   // at (21, 49) in the window
    even_button.SetBounds(12, 40, 92, 25);  // at (212, 48)
    for (TButton* button : {&odd_button, &even_button}) {
      button->SetCaption("S");
      button->SetFont({"MS Sans Serif", 11, false, clRed});
    }
    edit.SetBounds(8, 250, 100, 21);
    form.SetActiveControl(edit);
  }

  // Device pixels per logical pixel, and a logical point on the device.
  double Scale() const { return WidgetOf(form)->devicePixelRatioF(); }
  QPoint ToDevice(QPoint logical) const {
    return QPoint(static_cast<int>(std::floor(logical.x() * Scale())),
                  static_cast<int>(std::floor(logical.y() * Scale())));
  }
  // The runs across a control's rectangle, from 3 logical pixels before it to 3 after it,
  // horizontally at the logical row or vertically at the logical column.
  std::vector<ColourRun> RunsAcross(const QImage& image, const QRect& rect, int row) const {
    const QPoint from = ToDevice({rect.left() - 3, row});
    return RunsAlong(image, from, {1, 0}, ToDevice({rect.right() + 4, row}).x() - from.x());
  }
  std::vector<ColourRun> RunsDown(const QImage& image, const QRect& rect, int column) const {
    const QPoint from = ToDevice({column, rect.top() - 3});
    return RunsAlong(image, from, {0, 1}, ToDevice({column, rect.bottom() + 4}).y() - from.y());
  }

  TForm form;
  TGroupBox& odd_panel = form.Add<TGroupBox>("odd_panel");
  TGroupBox& even_panel = form.Add<TGroupBox>("even_panel");
  TButton& odd_button = odd_panel.Add<TButton>("odd_button");
  TButton& even_button = even_panel.Add<TButton>("even_button");
  TEdit& edit = form.Add<TEdit>("edit");
};

// The bevel is two lines of one logical pixel each: together 2 × scale device pixels, give or
// take the one pixel that rounding to whole pixels costs.
void ExpectEvenBevel(const std::vector<ColourRun>& runs, double scale, const std::string& where) {
  const std::vector<QColor> expected{kMoneyGreen, kLight,  kMidlight,  kFace,
                                     kDark,       kShadow, kMoneyGreen};
  ASSERT_EQ(ColoursOf(runs), expected) << where << ": " << ::testing::PrintToString(runs);
  EXPECT_EQ(runs[1].length, runs[5].length) << where << ": outer lines";
  EXPECT_EQ(runs[2].length, runs[4].length) << where << ": inner lines";
  EXPECT_LE(std::abs(runs[1].length + runs[2].length - 2 * scale), 1.0) << where;
}

TEST_F(ScaledLookTest, ButtonBevelsAreEvenOnEverySideWithNoFaceOutsideTheirDarkEdges) {
  ASSERT_TRUE(ShowAndActivate(form));
  ASSERT_NE(Scale(), 1.0) << "run with QT_SCALE_FACTOR set";
  const QImage image = GrabWindow(form);
  for (const TButton* button : {&odd_button, &even_button}) {
    const QRect rect = RectInWindow(*button);
    // Four logical pixels in: the face, clear of the caption.
    ExpectEvenBevel(RunsAcross(image, rect, rect.top() + 4), Scale(), button->Name() + " across");
    ExpectEvenBevel(RunsDown(image, rect, rect.left() + 4), Scale(), button->Name() + " down");
  }
}

TEST_F(ScaledLookTest, PanelFramesAreEvenOnEverySide) {
  ASSERT_TRUE(ShowAndActivate(form));
  ASSERT_NE(Scale(), 1.0) << "run with QT_SCALE_FACTOR set";
  const QImage image = GrabWindow(form);
  for (const TGroupBox* panel : {&odd_panel, &even_panel}) {
    const QRect rect = RectInWindow(*panel);
    // Across the middle, below the buttons; down near the right, clear of the caption.
    const std::vector<ColourRun> across = RunsAcross(image, rect, rect.top() + 100);
    const std::vector<ColourRun> down = RunsDown(image, rect, rect.right() - 5);
    const std::vector<QColor> expected{kMoneyGreen, kDark,  kLight,     kMoneyGreen,
                                       kDark,       kLight, kMoneyGreen};
    ASSERT_EQ(ColoursOf(across), expected)
        << panel->Name() << ": " << ::testing::PrintToString(across);
    ASSERT_EQ(ColoursOf(down), expected) << panel->Name() << ": " << ::testing::PrintToString(down);
    const int line = across[1].length;
    EXPECT_LE(std::abs(line - Scale()), 0.5) << panel->Name();
    for (int i : {1, 2, 4, 5}) {
      EXPECT_EQ(across[i].length, line) << panel->Name() << " across, run " << i;
    }
    for (int i : {1, 2, 4, 5}) {
      EXPECT_EQ(down[i].length, line) << panel->Name() << " down, run " << i;
    }
  }
}

// The mark's top and left lines: dots and gaps alike one line thick, a dot at each corner,
// nothing between them but the face.
void ExpectDotted(const std::vector<ColourRun>& runs, double scale, const std::string& where) {
  ASSERT_GE(runs.size(), 9U) << where << ": " << ::testing::PrintToString(runs);
  const int line = runs.front().length;
  EXPECT_LE(std::abs(line - scale), 0.5) << where;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(runs[i].color, i % 2 == 0 ? kRed : kFace) << where << ", run " << i;
    EXPECT_EQ(runs[i].length, line) << where << ", run " << i;
  }
  EXPECT_EQ(runs.size() % 2, 1U) << where << ": a dot at both ends";
}

TEST_F(ScaledLookTest, TheFocusMarkIsDottedInWholeDevicePixels) {
  ASSERT_TRUE(ShowAndActivate(form));
  ASSERT_NE(Scale(), 1.0) << "run with QT_SCALE_FACTOR set";
  for (TButton* button : {&odd_button, &even_button}) {
    button->SetFocus();
    const QImage image = GrabWindow(form);
    const QRect rect = RectInWindow(*button);
    const QRect device(ToDevice(rect.topLeft()), ToDevice(rect.bottomRight() + QPoint(1, 1)));
    // The mark is the red that lies farthest out; the caption "S" is inside it.
    const QRect mark = InkBox(image, device, [](const QColor& c) { return c == kRed; });
    ASSERT_FALSE(mark.isEmpty()) << button->Name();
    // Inside the bevel of two lines and clear of it, but no farther in than twice that.
    const int line = static_cast<int>(std::lround(Scale()));
    for (const int inset : {mark.top() - device.top(), device.bottom() - mark.bottom(),
                            mark.left() - device.left(), device.right() - mark.right()}) {
      EXPECT_GT(inset, 2 * line) << button->Name();
      EXPECT_LE(inset, 4 * line + 1) << button->Name();
    }
    ExpectDotted(RunsAlong(image, mark.topLeft(), {1, 0}, mark.width()), Scale(),
                 button->Name() + " top");
    ExpectDotted(RunsAlong(image, mark.topLeft(), {0, 1}, mark.height()), Scale(),
                 button->Name() + " left");
    ExpectDotted(RunsAlong(image, mark.bottomLeft(), {1, 0}, mark.width()), Scale(),
                 button->Name() + " bottom");
    ExpectDotted(RunsAlong(image, mark.topRight(), {0, 1}, mark.height()), Scale(),
                 button->Name() + " right");
  }
}

}  // namespace
}  // namespace toolkit
