#include "toolkit/win32/look.h"

#include <algorithm>
#include <vector>

#include "toolkit/shared/bevel.h"
#include "toolkit/win32/wide.h"

namespace toolkit::internal {

namespace {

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

namespace {

look::Box ToBox(const RECT& box) {
  return {box.left, box.top, box.right, box.bottom};
}

RECT ToRect(const look::Box& box) {
  return {box.left, box.top, box.right, box.bottom};
}

COLORREF ColorOf(look::Shade shade, COLORREF caption) {
  switch (shade) {
    case look::Shade::kFace:
      return kFace;
    case look::Shade::kLight:
      return kLight;
    case look::Shade::kMidlight:
      return kMidlight;
    case look::Shade::kDark:
      return kDark;
    case look::Shade::kShadow:
      return kShadow;
    case look::Shade::kCaption:
      break;
  }
  return caption;
}

// The bevel and the frame have no box in the caption's colour.
void FillAll(HDC dc, const std::vector<look::ShadedBox>& boxes, COLORREF caption = kWindowText) {
  for (const auto& [box, shade] : boxes) {
    Fill(dc, ToRect(box), ColorOf(shade, caption));
  }
}

}  // namespace

RECT Inset(const RECT& box, int lines, int line) {
  return ToRect(look::Inset(ToBox(box), lines, line));
}

void DrawBevel(HDC dc, const RECT& box, int line, bool down) {
  FillAll(dc, look::Bevel(ToBox(box), line, down));
}

void DrawFocusMark(HDC dc, const RECT& box, int line, COLORREF color) {
  FillAll(dc, look::FocusMark(ToBox(box), line), color);
}

void DrawEtchedFrame(HDC dc, const RECT& box, int line) {
  FillAll(dc, look::EtchedFrame(ToBox(box), line));
}

}  // namespace toolkit::internal
