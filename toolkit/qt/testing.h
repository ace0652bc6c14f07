// For tests of the Qt back-end only: the widget behind a control, found by argument-dependent
// lookup as WidgetOf(control). The program itself never includes this.
#pragma once

#include "toolkit/qt/native_control.h"

namespace toolkit {

inline QWidget* WidgetOf(const TControl& control) {
  return internal::WidgetOf(control);
}

inline QWidget* ClientWidgetOf(const TWinControl& container) {
  return internal::ClientWidgetOf(container);
}

}  // namespace toolkit
