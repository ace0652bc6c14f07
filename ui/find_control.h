// Finds a control of a known kind by its name. The names come from the layout tables, so a
// control that is missing or of another kind is a programming error: the program stops with a
// message rather than go on with a window that is not the one laid out.
#pragma once

#include <string>

#include "toolkit/control.h"

namespace ui {

[[noreturn]] void ControlMissing(const std::string& name);

template <typename T>
T& FindAs(const toolkit::TWinControl& root, const std::string& name) {
  auto* control = dynamic_cast<T*>(root.FindControl(name));
  if (control == nullptr) {
    ControlMissing(name);
  }
  return *control;
}

}  // namespace ui
