// The program's own look, drawn with GDI the same as the Linux build draws it: flat faces in a
// two-line bevel, a dotted focus mark, etched panel frames, and colours that do not follow the
// desktop's theme. Lines are whole device pixels: one line is round(dpi / 96) pixels thick.
#pragma once

#include <windows.h>

#include "toolkit/color.h"
#include "toolkit/font.h"

namespace toolkit::internal {

// Colours a control shows when disabled, whatever colours it has when enabled.
inline constexpr COLORREF kDisabledText = RGB(120, 120, 120);
inline constexpr COLORREF kDisabledBase = RGB(240, 240, 240);
// What clWindowText stands for.
inline constexpr COLORREF kWindowText = RGB(0, 0, 0);
// The face of buttons and the colour of a window that has none of its own.
inline constexpr COLORREF kFace = RGB(240, 240, 240);
// The bevel's and the frames' lines.
inline constexpr COLORREF kLight = RGB(255, 255, 255);
inline constexpr COLORREF kMidlight = RGB(227, 227, 227);
inline constexpr COLORREF kDark = RGB(160, 160, 160);
inline constexpr COLORREF kShadow = RGB(105, 105, 105);
// An edit's frame.
inline constexpr COLORREF kEditFrame = RGB(171, 171, 171);

COLORREF ToColorRef(TColor color);

// Device pixels for a length in pixels at 96 dpi.
int Scaled(int length, int dpi);
// The thickness of one line at the dpi.
int LineWidth(int dpi);

// A font for the toolkit's font at the dpi; the caller deletes it. `height` overrides the font's
// own height when it is above 0.
HFONT MakeFont(const TFont& font, int dpi, int height = 0);

void Fill(HDC dc, const RECT& box, COLORREF color);
// The box shrunk by so many lines on every side.
RECT Inset(const RECT& box, int lines, int line);
// A flat face inside a two-line bevel: raised, or sunk while it is down.
void DrawBevel(HDC dc, const RECT& box, int line, bool down);
// The focus mark of a button: a dotted line three lines inside its edge, in its caption's colour.
void DrawFocusMark(HDC dc, const RECT& box, int line, COLORREF color);
// A panel's frame: a dark line with a light one a line below and to the right of it.
void DrawEtchedFrame(HDC dc, const RECT& box, int line);

}  // namespace toolkit::internal
