// The test driver over QTest: events go to the window, which Qt routes as it routes a user's.
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "toolkit/qt/native_control.h"
#include "toolkit/testing/driver.h"

namespace toolkit::driver {

namespace {

QWidget* Widget(const TControl& control) {
  return internal::WidgetOf(control);
}

// The top-level widget's native window, which is null while no native window has been created;
// ShowAndActivate checks for that after Show.
QWindow* WindowOf(const TForm& form) {
  return Widget(form)->window()->windowHandle();
}

Rect ToRect(const QRect& rect) {
  return {rect.x(), rect.y(), rect.width(), rect.height()};
}

struct QtKey {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};

// Keypad Enter is Qt's Key_Enter with KeypadModifier, as Qt reports that key; a value outside the
// enum gives Key_unknown.
QtKey ToQt(Key key) {
  switch (key) {
    case Key::kTab:
      return {Qt::Key_Tab, Qt::NoModifier};
    case Key::kSpace:
      return {Qt::Key_Space, Qt::NoModifier};
    case Key::kReturn:
      return {Qt::Key_Return, Qt::NoModifier};
    case Key::kKeypadEnter:
      return {Qt::Key_Enter, Qt::KeypadModifier};
  }
  return {Qt::Key_unknown, Qt::NoModifier};
}

}  // namespace

// True only when the window exists and QTest saw it both exposed and active before its waits ran
// out.
bool ShowAndActivate(TForm& form) {
  form.Show();
  QWindow* window = WindowOf(form);
  return window != nullptr && QTest::qWaitForWindowExposed(window) &&
         QTest::qWaitForWindowActive(window);
}

void Click(const TControl& control) {
  QTest::mouseClick(Widget(control), Qt::LeftButton);
}

// Presses at the centre and releases 50 pixels past the bottom-right corner, outside the widget:
// for a 75×23 button the release lands at (125, 73).
void ClickReleasedOutside(const TControl& control) {
  QWidget* widget = Widget(control);
  QTest::mousePress(widget, Qt::LeftButton);
  QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier,
                      QPoint(widget->width() + 50, widget->height() + 50));
}

// Shift is added to the key's own modifier, so Shift with keypad Enter carries both.
void PressKey(TForm& form, Key key, bool shift) {
  const QtKey qt = ToQt(key);
  QTest::keyClick(WindowOf(form), qt.key,
                  qt.modifiers | (shift ? Qt::ShiftModifier : Qt::NoModifier));
}

// One real press, then repeats auto-repeated release and press pairs, then one real release;
// repeats 0 gives a plain press and release.
void HoldKey(TForm& form, Key key, int repeats) {
  const QtKey qt = ToQt(key);
  QWindow* window = WindowOf(form);
  QTest::simulateEvent(window, true, qt.key, qt.modifiers, QString(), false);
  for (int i = 0; i < repeats; ++i) {
    // X11 reports a held key as release and press pairs, each marked auto-repeated.
    QTest::simulateEvent(window, false, qt.key, qt.modifiers, QString(), true);
    QTest::simulateEvent(window, true, qt.key, qt.modifiers, QString(), true);
  }
  QTest::simulateEvent(window, false, qt.key, qt.modifiers, QString(), false);
}

// The key code is the upper-case letter, as Qt names letter keys, while the text keeps the letter
// as given.
void PressAlt(TForm& form, char32_t letter) {
  const QString text = QString::fromUcs4(&letter, 1);
  const auto key = static_cast<Qt::Key>(text.toUpper().at(0).unicode());
  QTest::sendKeyEvent(QTest::Click, WindowOf(form), key, text, Qt::AltModifier);
}

void Type(TForm& form, const std::string& text) {
  // One key per character, with its text, so that any letter can be typed, not only ASCII.
  for (const QChar character : QString::fromStdString(text)) {
    // Key_unknown carries no key code of its own, so widgets take the character from the event's
    // text.
    QTest::sendKeyEvent(QTest::Click, WindowOf(form), Qt::Key_unknown, QString(character),
                        Qt::NoModifier);
  }
}

// Clicking gives the field the focus, Ctrl+A selects its text and Backspace deletes it, so the
// typed text replaces the old text instead of joining it.
void TypeInto(TForm& form, const TEdit& field, const std::string& text) {
  Click(field);
  QTest::keyClick(WindowOf(form), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(WindowOf(form), Qt::Key_Backspace);
  Type(form, text);
}

void RunFor(std::chrono::milliseconds duration) {
  QTest::qWait(static_cast<int>(duration.count()));
}

bool HasSystemFocus(const TControl& control) {
  return QApplication::focusWidget() == Widget(control);
}

// Relative to the parent's widget, or to the form's top-level window for a control placed directly
// on the form. The control must have a parent.
Rect ShownPlace(const TControl& control) {
  QWidget* widget = Widget(control);
  const TWinControl* parent = control.Parent();
  QWidget* origin =
      dynamic_cast<const TForm*>(parent) != nullptr ? Widget(*parent)->window() : Widget(*parent);
  return ToRect(QRect(widget->mapTo(origin, QPoint(0, 0)), widget->size()));
}

Rect PlaceInView(const TControl& control) {
  QWidget* widget = Widget(control);
  return ToRect(QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size()));
}

// The viewport of the first scroll area found in the window, or the whole window when there is
// none.
Rect VisibleArea(const TForm& form) {
  QWidget* window = Widget(form)->window();
  const auto* area = window->findChild<QScrollArea*>();
  const QWidget* viewport = area != nullptr ? area->viewport() : window;
  return ToRect(QRect(viewport->mapTo(window, QPoint(0, 0)), viewport->size()));
}

std::string ShownTitle(const TForm& form) {
  return Widget(form)->window()->windowTitle().toStdString();
}

Rect Frame(const TForm& form) {
  return ToRect(Widget(form)->window()->frameGeometry());
}

Rect ScreenFreeArea(const TForm& form) {
  return ToRect(Widget(form)->window()->screen()->availableGeometry());
}

ScrollBars ShownScrollBars(const TForm& form) {
  const auto* area = Widget(form)->window()->findChild<QScrollArea*>();
  if (area == nullptr) {
    return {};
  }
  return {area->horizontalScrollBar()->isVisible(), area->verticalScrollBar()->isVisible()};
}

// QFontInfo reports the font that was matched, so the family is the one drawn, not the one asked
// for.
ShownFont FontOf(const TControl& control) {
  const QFontInfo info(Widget(control)->font());
  return {info.family().toStdString(), info.pixelSize(), info.bold()};
}

int TextWidth(const TControl& control, const std::string& text) {
  return QFontMetrics(Widget(control)->font()).horizontalAdvance(QString::fromStdString(text));
}

// The width a line edit gives its text: the style's contents rectangle minus the text margins and
// two pixels a side, e.g. 100 − 0 − 0 − 4 = 96. It is 0 for a widget that is not a line edit.
int TextRoom(const TEdit& field) {
  const auto* edit = qobject_cast<const QLineEdit*>(Widget(field));
  if (edit == nullptr) {
    return 0;
  }
  QStyleOptionFrame option;
  option.initFrom(edit);
  option.rect = edit->rect();
  option.lineWidth = edit->hasFrame()
                         ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                         : 0;
  const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
  const QMargins margins = edit->textMargins();
  // A line edit keeps two pixels free on either side of its text.
  return contents.width() - margins.left() - margins.right() - 2 * 2;
}

std::string AccessibleName(const TControl& control) {
  return Widget(control)->accessibleName().toStdString();
}

std::string AccessibleDescription(const TControl& control) {
  return Widget(control)->accessibleDescription().toStdString();
}

}  // namespace toolkit::driver
