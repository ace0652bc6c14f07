// The window behind TLabel: its caption left-aligned at the top of its box, on its own colour
// or, with none, on the colour of the first of its parents that has one.
#pragma once

#include <string>

#include "toolkit/win32/drawn_window.h"

namespace toolkit::internal {

class LabelWindow : public DrawnWindow {
 public:
  explicit LabelWindow(HWND parent);

 private:
  void Paint(HDC dc) override;
};

}  // namespace toolkit::internal
