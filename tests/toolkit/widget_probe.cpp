/*
 * Drives real Qt windows for the toolkit tests: a form is shown and waited on until active, keys
 * are injected at its window or at the focus widget, and the window is grabbed from the screen as
 * an RGB32 image whose pixels the search helpers scan within a clipped area. Tests call
 * ShowAndActivate before GrabWindow, since the grab reads what the screen shows.
 */
#include "widget_probe.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "toolkit/qt/testing.h"

namespace toolkit::testing {

bool ShowAndActivate(TForm& form) {
  form.Show();
  QWindow* window = WidgetOf(form)->windowHandle();
  // Exposure is awaited before activation; a form with no native window yet fails at once.
  return window != nullptr && QTest::qWaitForWindowExposed(window) &&
         QTest::qWaitForWindowActive(window);
}

void PressKey(TForm& form, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(WidgetOf(form)->windowHandle(), key, modifiers);
}

void HoldKey(TForm& form, Qt::Key key, int repeats, Qt::KeyboardModifiers modifiers) {
  QWindow* window = WidgetOf(form)->windowHandle();
  // The first press and the last release are not marked auto-repeated; only the pairs in between
  // are.
  QTest::simulateEvent(window, true, key, modifiers, QString(), false);
  for (int i = 0; i < repeats; ++i) {
    // X11 reports a held key as release and press pairs, each marked auto-repeated.
    QTest::simulateEvent(window, false, key, modifiers, QString(), true);
    QTest::simulateEvent(window, true, key, modifiers, QString(), true);
  }
  QTest::simulateEvent(window, false, key, modifiers, QString(), false);
}

void HoldKeyAsX11Does(Qt::Key key, int repeats) {
  constexpr quint32 kScanCode = 65;  // any key the X server has
  quint64 time = 1000;
  const auto send = [&](QEvent::Type type) {
    QKeyEvent event(type, key, Qt::NoModifier, kScanCode, 0, 0);
    event.setTimestamp(time);
    QApplication::sendEvent(QApplication::focusWidget(), &event);
  };
  send(QEvent::KeyPress);
  for (int i = 0; i < repeats; ++i) {
    // The release and the press of each repeat share one time stamp, 33 after the previous repeat;
    // the final release comes 500 later.
    time += 33;
    send(QEvent::KeyRelease);
    send(QEvent::KeyPress);
  }
  time += 500;
  send(QEvent::KeyRelease);
}

QImage GrabWindow(const TForm& form) {
  QWidget* window = WidgetOf(form);
  QTest::qWait(20);  // repaints are posted to the event loop
  QScreen* screen = window->screen();
  // RGB32 keeps alpha at 255, so grabbed pixels compare equal to opaque QColor constants.
  return screen->grabWindow(window->winId(), 0, 0, window->width(), window->height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

QRect RectInWindow(const TControl& control) {
  const QWidget* widget = WidgetOf(control);
  // In logical pixels relative to the top-level window; callers convert to device pixels
  // themselves.
  return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

QColor PixelAt(const QImage& image, QPoint point) {
  return image.pixelColor(point);
}

int CountPixels(const QImage& image, const QRect& area,
                const std::function<bool(const QColor&)>& test) {
  int count = 0;
  const QRect clipped = area.intersected(image.rect());
  for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
    for (int x = clipped.left(); x <= clipped.right(); ++x) {
      if (test(image.pixelColor(x, y))) {
        ++count;
      }
    }
  }
  return count;
}

QRect InkBox(const QImage& image, const QRect& area, const QColor& background) {
  return InkBox(image, area, [&background](const QColor& c) { return c != background; });
}

QRect InkBox(const QImage& image, const QRect& area,
             const std::function<bool(const QColor&)>& test) {
  QRect box;
  // Clipping keeps pixelColor inside the image; when nothing matches the box stays empty, which
  // callers test with isEmpty.
  const QRect clipped = area.intersected(image.rect());
  for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
    for (int x = clipped.left(); x <= clipped.right(); ++x) {
      if (test(image.pixelColor(x, y))) {
        box = box.united(QRect(x, y, 1, 1));
      }
    }
  }
  return box;
}

}  // namespace toolkit::testing

// Declared outside the namespace, beside QColor and QImage, so gtest finds these by argument
// lookup.
void PrintTo(const QColor& color, std::ostream* out) {
  *out << "(" << color.red() << ", " << color.green() << ", " << color.blue() << ")";
}

void PrintTo(const QImage& image, std::ostream* out) {
  *out << "image " << image.width() << "x" << image.height();
}
