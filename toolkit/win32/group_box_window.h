// The window behind TGroupBox: an etched frame with the caption at its top left, interrupting
// the frame's top line; the "&" of the caption is not drawn but underlines the next letter.
// The panel's controls are child windows of it.
//
// A caption may be a name of millions of characters; only as much of it as can show in the
// panel's width is drawn, so that a paint costs the same whatever its length.
#pragma once

#include <string>

#include "toolkit/win32/drawn_window.h"

namespace toolkit::internal {

class GroupBoxWindow : public DrawnWindow {
 public:
  explicit GroupBoxWindow(HWND parent);

  // The letter that Alt moves the focus in with, or 0.
  wchar_t Mnemonic() const { return mnemonic_; }

 protected:
  std::wstring SpokenCaption() const override;
  void CaptionChanged() override;

 private:
  void Paint(HDC dc) override;
  // The caption cut to what can show in the panel's width.
  std::wstring ShownCaption(int width) const;

  wchar_t mnemonic_ = 0;
};

}  // namespace toolkit::internal
