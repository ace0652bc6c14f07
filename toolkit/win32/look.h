// The program's own look, drawn with GDI the same as the Linux build draws it: flat faces in a
// two-line bevel, a dotted focus mark, etched panel frames, and colours that do not follow the
// desktop's theme. Lines are whole device pixels: one line is round(dpi / 96) pixels thick.
#pragma once

#include <windows.h>

#include "toolkit/color.h"
#include "toolkit/font.h"
#include "toolkit/shared/look_colors.h"

namespace toolkit::internal {

// A colour given as 0xRRGGBB, as GDI takes it.
constexpr COLORREF ToRgb(TColor color) {
  return RGB((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF);
}

// The look's colours (toolkit/shared/look_colors.h says what each is for).
inline constexpr COLORREF kFace = ToRgb(look::kFace);
inline constexpr COLORREF kWindowText = ToRgb(look::kWindowText);
inline constexpr COLORREF kBase = ToRgb(look::kBase);
inline constexpr COLORREF kDisabledText = ToRgb(look::kDisabledText);
inline constexpr COLORREF kDisabledBase = ToRgb(look::kDisabledBase);
inline constexpr COLORREF kLight = ToRgb(look::kLight);
inline constexpr COLORREF kMidlight = ToRgb(look::kMidlight);
inline constexpr COLORREF kDark = ToRgb(look::kDark);
inline constexpr COLORREF kShadow = ToRgb(look::kShadow);
inline constexpr COLORREF kEditFrame = ToRgb(look::kEditFrame);

// A colour given to a control, with clWindowText resolved.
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
