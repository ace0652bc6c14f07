// TButton, a push button. OnClick runs once per click, and once per press of Space, Return or
// the keypad's Enter while the button has the focus; a key held down is one press.
#pragma once

#include <functional>
#include <string>

#include "toolkit/control.h"

namespace toolkit {

class TButton : public TControl {
 public:
  TButton(TWinControl& parent, std::string name);

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);

  void SetOnClick(std::function<void()> handler) { on_click_ = std::move(handler); }
  // Runs OnClick as a click would, if the button is enabled.
  void Click();

 protected:
  void FontChanged() override;

 private:
  std::string caption_;
  std::function<void()> on_click_;
};

}  // namespace toolkit
