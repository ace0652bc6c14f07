// The program's own look, the same on every desktop: the Fusion style, which honours palettes,
// and a complete palette, so that a dark or coloured desktop theme changes nothing.
#pragma once

#include <QColor>

#include "toolkit/shared/look_colors.h"

namespace toolkit::internal {

// A colour given as 0xRRGGBB, as Qt takes it.
inline QColor ToQRgb(TColor color) {
  return QColor((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF);
}

// The look's colours (toolkit/shared/look_colors.h says what each is for).
inline const QColor kFace = ToQRgb(look::kFace);
inline const QColor kWindowText = ToQRgb(look::kWindowText);
inline const QColor kBase = ToQRgb(look::kBase);
inline const QColor kDisabledText = ToQRgb(look::kDisabledText);
inline const QColor kDisabledBase = ToQRgb(look::kDisabledBase);

// Sets the style and the palette on the running QApplication, once for each instance of it.
void EnsureProgramLook();

}  // namespace toolkit::internal
