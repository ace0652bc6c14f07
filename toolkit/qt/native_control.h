// The Qt back-end's object behind a control: its widget. Qt may destroy a widget on its own (with
// a parent that goes first); the pointer then reads as null and nothing is deleted twice.
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "toolkit/control.h"

namespace toolkit::internal {

class QtNative : public NativeControl {
 public:
  explicit QtNative(QWidget* widget) : widget_(widget) {}
  ~QtNative() override;
  void Attach(TControl& control) override;
  QWidget* Widget() const { return widget_; }

 private:
  QPointer<QWidget> widget_;
};

// Hands the widget to the control that is being made, which then owns it.
inline std::unique_ptr<NativeControl> Own(QWidget* widget) {
  return std::make_unique<QtNative>(widget);
}

inline QWidget* WidgetOf(const TControl& control) {
  return static_cast<const QtNative&>(control.Native()).Widget();
}

// The widget that the controls made in the container sit on.
inline QWidget* ClientWidgetOf(const TWinControl& container) {
  return static_cast<const QtNative&>(container.ClientNative()).Widget();
}

}  // namespace toolkit::internal
