#include "toolkit/win32/look.h"

#include <algorithm>

#include "toolkit/win32/wide.h"

namespace toolkit::internal {

namespace {

// One line along the inside of the box: top and left, then bottom and right over the corners
// they share.
void Frame(HDC dc, const RECT& box, int line, COLORREF top_left, COLORREF bottom_right) {
  Fill(dc, {box.left, box.top, box.right, box.top + line}, top_left);
  Fill(dc, {box.left, box.top, box.left + line, box.bottom}, top_left);
  Fill(dc, {box.left, box.bottom - line, box.right, box.bottom}, bottom_right);
  Fill(dc, {box.right - line, box.top, box.right, box.bottom}, bottom_right);
}

// The family to ask GDI for. The layout was drawn with a bitmap font that GDI would only
// stretch at the larger heights; its TrueType successor has the same widths, Cyrillic and a real
// bold, and where it is missing (Wine) GDI's own substitution takes over.
std::wstring FamilyFor(const std::string& name) {
  return name == "MS Sans Serif" ? std::wstring(L"Microsoft Sans Serif") : Widen(name);
}

}  // namespace

COLORREF ToColorRef(TColor color) {
  if (color == clWindowText) {
    return kWindowText;
  }
  return ToRgb(color);
}

int Scaled(int length, int dpi) {
  return MulDiv(length, dpi, USER_DEFAULT_SCREEN_DPI);
}

int LineWidth(int dpi) {
  return std::max(1, (dpi + USER_DEFAULT_SCREEN_DPI / 2) / USER_DEFAULT_SCREEN_DPI);
}

HFONT MakeFont(const TFont& font, int dpi, int height) {
  const int pixels = Scaled(height > 0 ? height : font.height, dpi);
  // A negative height asks for the character height, without the internal leading.
  return CreateFontW(-pixels, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                     DEFAULT_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                     DEFAULT_PITCH | FF_SWISS, FamilyFor(font.name).c_str());
}

void Fill(HDC dc, const RECT& box, COLORREF color) {
  // ExtTextOut with an opaque rectangle fills without making a brush.
  const COLORREF previous = SetBkColor(dc, color);
  ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &box, nullptr, 0, nullptr);
  SetBkColor(dc, previous);
}

RECT Inset(const RECT& box, int lines, int line) {
  const int by = lines * line;
  return {box.left + by, box.top + by, box.right - by, box.bottom - by};
}

void DrawBevel(HDC dc, const RECT& box, int line, bool down) {
  Fill(dc, box, kFace);
  if (down) {
    Frame(dc, Inset(box, 0, line), line, kShadow, kLight);
    Frame(dc, Inset(box, 1, line), line, kDark, kMidlight);
  } else {
    Frame(dc, Inset(box, 0, line), line, kLight, kShadow);
    Frame(dc, Inset(box, 1, line), line, kMidlight, kDark);
  }
}

void DrawFocusMark(HDC dc, const RECT& box, int line, COLORREF color) {
  const RECT inner = Inset(box, 3, line);
  // Squares of the line's thickness with gaps as wide, on a ring narrowed to an odd number of
  // squares each way, so that every corner has one and the dots alternate all the way round.
  const auto odd_squares = [line](LONG length) {
    const int squares = std::max(1, static_cast<int>(length) / line);
    return (squares % 2 == 0 ? squares - 1 : squares) * line;
  };
  const int width = odd_squares(inner.right - inner.left);
  const int height = odd_squares(inner.bottom - inner.top);
  const int left = inner.left + (inner.right - inner.left - width) / 2;
  const int top = inner.top + (inner.bottom - inner.top - height) / 2;
  const int right = left + width;
  const int bottom = top + height;
  for (int x = left; x < right; x += 2 * line) {
    Fill(dc, {x, top, x + line, top + line}, color);
    Fill(dc, {x, bottom - line, x + line, bottom}, color);
  }
  for (int y = top; y < bottom; y += 2 * line) {
    Fill(dc, {left, y, left + line, y + line}, color);
    Fill(dc, {right - line, y, right, y + line}, color);
  }
}

void DrawEtchedFrame(HDC dc, const RECT& box, int line) {
  Frame(dc, {box.left, box.top, box.right - line, box.bottom - line}, line, kDark, kDark);
  Frame(dc, {box.left + line, box.top + line, box.right, box.bottom}, line, kLight, kLight);
}

}  // namespace toolkit::internal
