// The program's own look, the same on every desktop: the Fusion style, which honours palettes,
// and a complete palette, so that a dark or coloured desktop theme changes nothing.
#pragma once

#include <QColor>

namespace toolkit::internal {

// Colours a control shows when disabled, whatever colours it has when enabled.
inline const QColor kDisabledText{120, 120, 120};
inline const QColor kDisabledBase{240, 240, 240};
// Window text: what clWindowText stands for.
inline const QColor kWindowText{0, 0, 0};
// The face of buttons and the window colour under controls that keep their own look.
inline const QColor kFace{240, 240, 240};

// Sets the style and the palette on the running QApplication, once for each instance of it.
void EnsureProgramLook();

}  // namespace toolkit::internal
