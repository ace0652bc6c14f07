#include "toolkit/control.h"

#include <QObject>
#include <QWidget>

#include "toolkit/form.h"
#include "toolkit/internal/convert.h"

namespace toolkit {

TControl::TControl(TWinControl* parent, std::string name, QWidget* widget)
    : parent_(parent), name_(std::move(name)), widget_(widget) {
  widget_->setObjectName(internal::ToQString(name_));
  // Qt may destroy the widget on its own (with a parent that goes first); then there is
  // nothing left to delete here.
  QObject::connect(widget_, &QObject::destroyed, widget_, [this] { widget_ = nullptr; });
}

TControl::~TControl() {
  delete widget_;
}

void TControl::SetBounds(int left, int top, int width, int height) {
  widget_->setGeometry(left, top, width, height);
  if (auto* form = dynamic_cast<TForm*>(parent_)) {
    form->UpdateExtent();
  }
}

int TControl::Left() const {
  return widget_->x();
}

void TControl::SetLeft(int left) {
  SetBounds(left, Top(), Width(), Height());
}

int TControl::Top() const {
  return widget_->y();
}
int TControl::Width() const {
  return widget_->width();
}
int TControl::Height() const {
  return widget_->height();
}

bool TControl::Enabled() const {
  return widget_->isEnabled();
}

void TControl::SetEnabled(bool enabled) {
  if (!enabled) {
    // Qt would hand the focus on to the next widget; here no control keeps it.
    QWidget* focus = widget_->window()->focusWidget();
    if (focus != nullptr && (focus == widget_ || widget_->isAncestorOf(focus))) {
      focus->clearFocus();
    }
  }
  widget_->setEnabled(enabled);
}

void TControl::SetColor(TColor color) {
  color_ = color;
  has_own_color_ = true;
  ColorChanged();
}

void TControl::SetFont(const TFont& font) {
  font_ = font;
  widget_->setFont(internal::ToQFont(font));
  FontChanged();
}

void TControl::SetTabOrder(int order) {
  tab_order_ = order;
}

bool TControl::Focused() const {
  return widget_->hasFocus();
}

void TControl::SetFocus() {
  widget_->setFocus(Qt::OtherFocusReason);
}

void TControl::SetAccessibleName(const std::string& name) {
  widget_->setAccessibleName(internal::ToQString(name));
}

void TControl::SetAccessibleDescription(const std::string& description) {
  widget_->setAccessibleDescription(internal::ToQString(description));
}

TWinControl::~TWinControl() {
  // The children's widgets sit on this control's widget: they go first, while it still exists.
  while (!children_.empty()) {
    children_.pop_back();
  }
}

QWidget* TWinControl::ClientWidget() const {
  return client_widget_ != nullptr ? client_widget_ : Widget();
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
