// The window behind TEdit: the system's single-line EDIT control, with the toolkit's colours
// (white or its own base, text in its font's colour, grey when disabled), a thin grey frame,
// and its text vertically centred as on the Linux build. It holds text of any length.
#pragma once

#include <string>

#include "toolkit/win32/look.h"
#include "toolkit/win32/native_control.h"

namespace toolkit::internal {

class EditWindow : public Win32Native {
 public:
  explicit EditWindow(HWND parent);
  ~EditWindow() override;

  std::wstring Text() const;
  // Shows the text from its beginning, in the given font height (0: the font's own).
  void SetText(const std::wstring& text, int height);
  // Whether the whole text shows in the field at that font height.
  bool Fits(const std::wstring& text, int height) const;
  void SetBase(COLORREF base);
  // Shows the text in the font's own height again.
  void UseFontHeight() { UseHeight(0); }
  bool TakesTabFocus() const override { return true; }

 protected:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  LRESULT ControlColors(HDC dc) override;
  AccessibleFacts Facts() const override;
  void FontChanged() override;

 private:
  void UseHeight(int height);
  // The space between the window's edge and the text's area, left and top, in a window of
  // that height.
  SIZE Margins(int height) const;
  void PaintFrame();

  COLORREF base_ = kBase;
  HBRUSH base_brush_ = nullptr;
  HBRUSH disabled_brush_ = nullptr;
  int shown_height_ = 0;
  HFONT shown_font_ = nullptr;
};

}  // namespace toolkit::internal
