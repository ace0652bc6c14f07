// The window behind TLabel: its caption left-aligned at the top of its box, on its own colour
// or, with none, on the colour of the first of its parents that has one.
#pragma once

#include <string>

#include "toolkit/win32/native_control.h"

namespace toolkit::internal {

class LabelWindow : public Win32Native {
 public:
  explicit LabelWindow(HWND parent);

  void SetCaption(const std::wstring& caption);

 protected:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  AccessibleFacts Facts() const override;

 private:
  // Draws the whole control: for WM_PAINT, and for WM_PRINTCLIENT (captures, magnifiers).
  void Paint(HDC dc);

  std::wstring caption_;
};

}  // namespace toolkit::internal
