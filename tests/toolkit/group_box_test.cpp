// TGroupBox captions: "&" underlines the next letter, which with Alt focuses the panel's first
// enabled control in its tab order; "&&" shows one "&". A caption of any length is cut at the
// panel's edge, and only the part that can show reaches Qt's layout and the screen reader.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QWidget>
#include <string>

#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/form.h"
#include "toolkit/group_box.h"
#include "toolkit/qt/group_box_widget.h"
#include "toolkit/qt/testing.h"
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
  const QFont font = WidgetOf(panel)->font();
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

// A name of a million letters, as a host may paste into a name field: "Совы" and then "Ж"s.
std::string HugeName() {
  std::string name = "Совы ";
  name.reserve(name.size() + 2'000'000);
  for (int i = 0; i < 1'000'000; ++i) {
    name += "Ж";
  }
  return name;
}

TEST_F(GroupBoxTest, AHugeCaptionIsCutAtThePanelsEdgeAndDrawsLikeThePartThatShows) {
  ASSERT_TRUE(ShowAndActivate(form));
  const std::string huge = HugeName();
  // 60 letters of 24 px bold are far wider than the panel's 425 pixels.
  panel.SetCaption(huge.substr(0, std::string("Совы ").size() + 60 * std::string("Ж").size()));
  const QImage prefix = GrabWindow(form);
  panel.SetCaption(huge);
  EXPECT_EQ(panel.Caption(), huge);
  const QImage whole = GrabWindow(form);
  const QRect panel_rect = RectInWindow(panel);
  const QRect strip = CaptionArea();
  EXPECT_EQ(whole.copy(strip), prefix.copy(strip));
  // The letters run up to the panel's edge and not beyond it.
  EXPECT_GE(InkBox(whole, strip, CaptionInk).right(), panel_rect.right() - 4);
  const QRect beyond(panel_rect.right() + 1, strip.top(), 20, strip.height());
  EXPECT_TRUE(InkBox(whole, beyond, CaptionInk).isEmpty());
}

TEST_F(GroupBoxTest, TheScreenReaderGetsABoundedPartOfAHugeCaption) {
  ASSERT_TRUE(ShowAndActivate(form));
  panel.SetCaption(HugeName());
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(WidgetOf(panel));
  ASSERT_NE(accessible, nullptr);
  const QString name = accessible->text(QAccessible::Name);
  EXPECT_TRUE(name.startsWith(QStringLiteral("Совы ЖЖЖ"))) << name.left(20).toStdString();
  EXPECT_LE(name.size(), 2000);
}

TEST_F(GroupBoxTest, TheMnemonicOfAHugeCaptionWorksAlsoWhenItsLetterLiesBeyondTheEdge) {
  std::string caption(100'000, 'x');
  caption += "&Q";
  panel.SetCaption(caption);
  ASSERT_TRUE(ShowAndActivate(form));
  PressKey(form, Qt::Key_Q, Qt::AltModifier);
  EXPECT_EQ(FocusedName(), "first");
  // And no longer once the caption has changed.
  outside.SetFocus();
  panel.SetCaption(std::string(100'000, 'x'));
  PressKey(form, Qt::Key_Q, Qt::AltModifier);
  EXPECT_EQ(FocusedName(), "outside");
}

QFont CaptionFont() {
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPixelSize(24);
  font.setBold(true);
  return font;
}

// The part of a text given to Qt's layout for a panel 425 pixels wide, in the captions' font.
class VisiblePartTest : public ::testing::Test {
 protected:
  VisiblePartTest() : metrics(CaptionFont()) {}
  QString Part(const QString& text) const { return internal::VisiblePart(text, metrics, 425); }
  QFontMetrics metrics;
};

TEST_F(VisiblePartTest, AShortTextIsWhole) {
  EXPECT_EQ(Part(QStringLiteral("Команда №1")), QStringLiteral("Команда №1"));
  EXPECT_EQ(Part(QString()), QString());
}

TEST_F(VisiblePartTest, ALongTextIsCutWellBeyondTheWidthAndLongBeforeItsEnd) {
  const QString text(1'000'000, QChar(u'Ж'));
  const QString part = Part(text);
  EXPECT_TRUE(text.startsWith(part));
  EXPECT_GT(metrics.horizontalAdvance(part), 425 + metrics.height());
  EXPECT_LT(part.size(), 1000);
}

TEST_F(VisiblePartTest, TheCutNeverSplitsALetterFromItsAccentsOrASurrogatePair) {
  // "é" as e and a combining acute accent; "😀" as two UTF-16 units.
  for (const QString& unit : {QStringLiteral("e\u0301"), QStringLiteral("\U0001F600"),
                              QStringLiteral("e\u0301\u0302\u0303")}) {
    QString text;
    for (int i = 0; i < 10'000; ++i) {
      text += unit;
    }
    const QString part = Part(text);
    EXPECT_LT(part.size(), text.size()) << unit.toStdString();
    EXPECT_EQ(part.size() % unit.size(), 0) << unit.toStdString();
  }
}

TEST_F(VisiblePartTest, InvisibleCharactersStillEndTheTextAtABound) {
  // Zero-width spaces draw nothing, so no part of them is ever wider than the panel.
  const QString text(1'000'000, QChar(0x200B));
  EXPECT_LE(Part(text).size(), 425 * internal::kMaxUnitsPerPixel);
}

}  // namespace
}  // namespace toolkit
