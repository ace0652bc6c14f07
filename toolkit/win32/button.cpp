#include "toolkit/button.h"

#include "toolkit/win32/button_window.h"
#include "toolkit/win32/wide.h"

namespace toolkit {

namespace {
internal::ButtonWindow& ButtonOf(const TControl& control) {
  return static_cast<internal::ButtonWindow&>(control.Native());
}
}  // namespace

TButton::TButton(TWinControl& parent, std::string name)
    : TControl(&parent, std::move(name),
               std::make_unique<internal::ButtonWindow>(internal::ClientHwndOf(parent))) {
  ButtonOf(*this).SetOnClick([this] {
    if (on_click_) {
      on_click_();
    }
  });
  SetFont(Font());
}

void TButton::SetCaption(const std::string& caption) {
  caption_ = caption;
  ButtonOf(*this).SetCaption(internal::Widen(caption));
}

void TButton::FontChanged() {
  // The caption and the focus mark take the font's colour when they are painted.
  internal::NativeOf(*this).Repaint();
}

}  // namespace toolkit
