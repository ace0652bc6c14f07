#include "toolkit/group_box.h"

#include "toolkit/win32/group_box_window.h"
#include "toolkit/win32/wide.h"

namespace toolkit {

namespace {
internal::GroupBoxWindow& BoxOf(const TControl& control) {
  return static_cast<internal::GroupBoxWindow&>(control.Native());
}
}  // namespace

TGroupBox::TGroupBox(TWinControl& parent, std::string name)
    : TWinControl(&parent, std::move(name),
                  std::make_unique<internal::GroupBoxWindow>(internal::ClientHwndOf(parent))) {
  SetFont(Font());
}

void TGroupBox::SetCaption(const std::string& caption) {
  caption_ = caption;
  BoxOf(*this).SetCaption(internal::Widen(caption));
}

void TGroupBox::FontChanged() {
  internal::NativeOf(*this).Repaint();
}

void TGroupBox::ColorChanged() {
  // Its labels without a colour of their own show the new one too.
  internal::NativeOf(*this).Repaint();
}

}  // namespace toolkit
