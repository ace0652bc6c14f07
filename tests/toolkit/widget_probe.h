// Helpers for tests that look at real widgets: showing a form and waiting until its window is
// active, keys sent to the window (so that Qt routes them to the focus as it would for a user),
// and the pixels of the window as it paints itself.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <Qt>
#include <functional>
#include <ostream>

#include "toolkit/control.h"
#include "toolkit/form.h"

namespace toolkit::testing {

// Shows the form and waits until its window is exposed and active; false when it never is.
bool ShowAndActivate(TForm& form);

void PressKey(TForm& form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// One press of the key followed by auto-repeated presses, as when a key is held down.
void HoldKey(TForm& form, Qt::Key key, int repeats,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// A key held down as an X server reports it when Qt cannot tell the repeats: each repeat a
// release and a press with the same time stamp, none of them marked as repeated. Sent to the
// focused widget.
void HoldKeyAsX11Does(Qt::Key key, int repeats);

// The window's client area as it shows on the screen once pending repaints are done (not
// painted afresh for the occasion), and where a control lies in it.
QImage GrabWindow(const TForm& form);
QRect RectInWindow(const TControl& control);

QColor PixelAt(const QImage& image, QPoint point);
// The pixels of the area for which the test holds.
int CountPixels(const QImage& image, const QRect& area,
                const std::function<bool(const QColor&)>& test);
// The smallest rectangle around the pixels of the area that differ from the background.
QRect InkBox(const QImage& image, const QRect& area, const QColor& background);
// The smallest rectangle around the pixels of the area for which the test holds.
QRect InkBox(const QImage& image, const QRect& area,
             const std::function<bool(const QColor&)>& test);

}  // namespace toolkit::testing

// Prints a colour as "(r, g, b)" in failure messages.
void PrintTo(const QColor& color, std::ostream* out);
// Prints an image by its size only.
void PrintTo(const QImage& image, std::ostream* out);
