// For tests of the Qt back-end only: the widget behind a control, found by argument-dependent
// lookup as WidgetOf(control). The program itself never includes this.
#pragma once

#include <QStringList>
#include <string>
#include <vector>

#include "toolkit/form.h"
#include "toolkit/qt/convert.h"
#include "toolkit/qt/form_window.h"
#include "toolkit/qt/native_control.h"

namespace toolkit {

inline QWidget* WidgetOf(const TControl& control) {
  return internal::WidgetOf(control);
}

inline QWidget* ClientWidgetOf(const TWinControl& container) {
  return internal::ClientWidgetOf(container);
}

// Gives the window an icon of the test's own, from PNG files, one per size.
inline void SetIconFiles(TForm& form, const std::vector<std::string>& png_files) {
  QStringList files;
  for (const std::string& file : png_files) {
    files.append(internal::ToQString(file));
  }
  static_cast<internal::FormWindow*>(internal::WidgetOf(form))->SetIcon(files);
}

}  // namespace toolkit
