// TGroupBox captions: "&" underlines the next letter, which with Alt focuses the panel's first
// enabled control in its tab order; "&&" shows one "&".
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <string>

#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/form.h"
#include "toolkit/group_box.h"
#include "widget_probe.h"

namespace toolkit {
namespace {

using testing::GrabWindow;
using testing::InkBox;
using testing::PressKey;
using testing::RectInWindow;
using testing::ShowAndActivate;

const QColor kMoneyGreen(192, 220, 192);

// Maroon text on money green, antialiased edges included; not the grey and white frame.
bool CaptionInk(const QColor& c) {
  return c.red() - c.green() > 10;
}

// A panel whose controls are made in an order unlike their tab order, and a button outside.
class GroupBoxTest : public ::testing::Test {
 protected:
  GroupBoxTest() {
    form.SetOuterSize(500, 300);
    form.SetColor(clMoneyGreen);
    panel.SetBounds(8, 8, 425, 200);
    panel.SetCaption("&Team");
    panel.SetFont({"MS Sans Serif", 24, true, clMaroon});
    panel.SetTabOrder(0);
    last.SetBounds(200, 100, 57, 25);
    last.SetTabOrder(2);
    first.SetBounds(40, 100, 41, 37);
    first.SetTabOrder(0);
    second.SetBounds(120, 100, 57, 25);
    second.SetTabOrder(1);
    outside.SetBounds(8, 220, 100, 25);
    outside.SetTabOrder(1);
    form.SetActiveControl(outside);
  }

  std::string FocusedName() const {
    const TControl* focused = form.FocusedControl();
    return focused != nullptr ? focused->Name() : "(none)";
  }

  // The caption's pixels: the panel's top strip, as wide as the panel.
  QRect CaptionArea() const { return RectInWindow(panel).adjusted(0, 0, 0, -170); }

  TForm form;
  TGroupBox& panel = form.Add<TGroupBox>("GroupBox1");
  TButton& last = panel.Add<TButton>("last");
  TEdit& first = panel.Add<TEdit>("first");
  TButton& second = panel.Add<TButton>("second");
  TButton& outside = form.Add<TButton>("outside");
};

TEST_F(GroupBoxTest, AltWithTheUnderlinedLetterFocusesThePanelsFirstControl) {
  ASSERT_TRUE(ShowAndActivate(form));
  PressKey(form, Qt::Key_T, Qt::AltModifier);
  EXPECT_EQ(FocusedName(), "first");
}

TEST_F(GroupBoxTest, AltSkipsDisabledControlsAndIgnoresWhichOneHadTheFocusLast) {
  ASSERT_TRUE(ShowAndActivate(form));
  last.SetFocus();  // Qt would go back to this one
  outside.SetFocus();
  first.SetEnabled(false);
  PressKey(form, Qt::Key_T, Qt::AltModifier);
  EXPECT_EQ(FocusedName(), "second");
}

TEST_F(GroupBoxTest, AltDoesNothingWhenEveryControlOfThePanelIsDisabled) {
  ASSERT_TRUE(ShowAndActivate(form));
  for (TControl* control : {static_cast<TControl*>(&first), static_cast<TControl*>(&second),
                            static_cast<TControl*>(&last)}) {
    control->SetEnabled(false);
  }
  PressKey(form, Qt::Key_T, Qt::AltModifier);
  EXPECT_EQ(FocusedName(), "outside");
}

TEST_F(GroupBoxTest, TheMnemonicLetterIsUnderlinedWithoutHoldingAlt) {
  ASSERT_TRUE(ShowAndActivate(form));
  const QRect with_mnemonic = InkBox(GrabWindow(form), CaptionArea(), CaptionInk);
  panel.SetCaption("Team");
  const QRect plain = InkBox(GrabWindow(form), CaptionArea(), CaptionInk);
  // "Team" has no descender: only the underline reaches below its baseline.
  EXPECT_GT(with_mnemonic.bottom(), plain.bottom());
}

TEST_F(GroupBoxTest, ADoubleAmpersandShowsOneAmpersandAndMakesNoShortcut) {
  panel.SetCaption("R&&D");
  ASSERT_TRUE(ShowAndActivate(form));
  PressKey(form, Qt::Key_D, Qt::AltModifier);
  EXPECT_EQ(FocusedName(), "outside");

  // The caption is as wide as "R&D" written out plainly in the panel's font.
  const QFont font = panel.Widget()->font();
  QImage reference(300, 60, QImage::Format_RGB32);
  reference.fill(kMoneyGreen);
  {
    QPainter painter(&reference);
    painter.setFont(font);
    painter.setPen(QColor(128, 0, 0));
    painter.drawText(QPoint(10, 40), QStringLiteral("R&D"));
  }
  const int expected = InkBox(reference, reference.rect(), CaptionInk).width();
  const QRect caption = InkBox(GrabWindow(form), CaptionArea(), CaptionInk);
  // The frame line runs through the caption strip; the caption's ink is the part left of it.
  const int caption_width = QFontMetrics(font).horizontalAdvance(QStringLiteral("R&D"));
  EXPECT_NEAR(caption.width(), expected, 2)
      << "caption ink " << caption.width() << ", advance " << caption_width;
}

}  // namespace
}  // namespace toolkit
