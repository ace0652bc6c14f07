// The colours of the program's own look, the same on both back-ends and under every desktop
// theme. Each back-end turns them into its own colour type (COLORREF, QColor) and paints with
// them; the colours a control is given (TColor fields of the window's tables) come on top.
#pragma once

#include "toolkit/color.h"

namespace toolkit::internal::look {

// The face of buttons and the colour of a window that has none of its own.
inline constexpr TColor kFace = Rgb(240, 240, 240);
// What clWindowText stands for.
inline constexpr TColor kWindowText = Rgb(0, 0, 0);
// An edit's base until it is given a colour of its own.
inline constexpr TColor kBase = Rgb(255, 255, 255);

// Colours a control shows when disabled, whatever colours it has when enabled.
inline constexpr TColor kDisabledText = Rgb(120, 120, 120);
inline constexpr TColor kDisabledBase = Rgb(240, 240, 240);

// The bevel's lines: a raised face has light then midlight at its top and left, shadow then dark
// at its bottom and right (the outer line first); a pressed one the other way round. A panel's
// etched frame is a dark line with a light one beside it.
inline constexpr TColor kLight = Rgb(255, 255, 255);
inline constexpr TColor kMidlight = Rgb(227, 227, 227);
inline constexpr TColor kDark = Rgb(160, 160, 160);
inline constexpr TColor kShadow = Rgb(105, 105, 105);

// An edit's frame: the face as QColor::darker(140) makes it, which is how Fusion frames the
// Linux build's edits; the Win32 back-end draws it itself.
inline constexpr TColor kEditFrame = Rgb(171, 171, 171);

}  // namespace toolkit::internal::look
