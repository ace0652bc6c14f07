// The parts of a control that are the same on every back-end: ownership, names, colours and
// places in the tab order. The back-ends give the rest (toolkit/qt/control.cpp and its peers).
#include "toolkit/control.h"

#include "toolkit/form.h"
#include "toolkit/shared/platform.h"

namespace toolkit {

TControl::TControl(TWinControl* parent, std::string name, std::unique_ptr<NativeControl> native)
    : parent_(parent), name_(std::move(name)), native_(std::move(native)) {
  native_->Attach(*this);
}

TControl::~TControl() = default;

void TControl::SetBounds(int left, int top, int width, int height) {
  internal::PlaceNative(*this, left, top, width, height);
  if (auto* form = dynamic_cast<TForm*>(parent_)) {
    form->UpdateExtent();
  }
}

void TControl::SetLeft(int left) {
  SetBounds(left, Top(), Width(), Height());
}

void TControl::SetColor(TColor color) {
  color_ = color;
  has_own_color_ = true;
  ColorChanged();
}

void TControl::SetTabOrder(int order) {
  tab_order_ = order;
}

TWinControl::~TWinControl() {
  // The children sit on this control's client area: they go first, while it still exists.
  while (!children_.empty()) {
    children_.pop_back();
  }
  client_native_.reset();
}

NativeControl& TWinControl::ClientNative() const {
  return client_native_ != nullptr ? *client_native_ : Native();
}

void TWinControl::SetClientNative(std::unique_ptr<NativeControl> client) {
  client_native_ = std::move(client);
}

TControl* TWinControl::FindControl(const std::string& name) const {
  for (const auto& child : children_) {
    if (child->Name() == name) {
      return child.get();
    }
    if (auto* container = dynamic_cast<TWinControl*>(child.get())) {
      if (TControl* found = container->FindControl(name)) {
        return found;
      }
    }
  }
  return nullptr;
}

}  // namespace toolkit
