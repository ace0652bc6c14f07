// The window behind TButton, drawn whole by the toolkit: a flat face in a bevel, the caption in
// its font's colour (grey when disabled), and the dotted focus mark while it has the focus.
//
// It clicks once per mouse click (pressed and released on it), once per Space (on its release)
// and once per Return or keypad Enter. A held key repeats its key-down (lParam bit 30 set, or a
// second key-down before the key-up): those are one press.
#pragma once

#include <functional>
#include <string>

#include "toolkit/win32/drawn_window.h"

namespace toolkit::internal {

class ButtonWindow : public DrawnWindow {
 public:
  explicit ButtonWindow(HWND parent);

  void SetOnClick(std::function<void()> handler) { on_click_ = std::move(handler); }
  bool TakesTabFocus() const override { return true; }

 protected:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  AccessibleFacts Facts() const override;

 private:
  void Paint(HDC dc) override;
  void SetDown(bool down);
  void Click();
  bool PointerInside(LPARAM lparam) const;

  std::function<void()> on_click_;
  bool down_ = false;
  bool mouse_tracking_ = false;
  bool space_held_ = false;
  bool enter_held_ = false;
};

}  // namespace toolkit::internal
