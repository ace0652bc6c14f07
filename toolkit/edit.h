// TEdit, a single-line text field, white with window-text coloured text unless told otherwise.
// It holds text of any length.
#pragma once

#include <string>

#include "toolkit/control.h"

namespace toolkit {

class TEdit : public TControl {
 public:
  TEdit(TWinControl& parent, std::string name);

  std::string Text() const;
  void SetText(const std::string& text);
  // Writes text that must be read whole: when it is wider than the field, the font shrinks
  // just enough (same family, weight and colour) for all of it to show. Text typed by hand
  // afterwards is left as typed.
  void SetTextFitted(const std::string& text);

 protected:
  void FontChanged() override;
  void ColorChanged() override;
};

}  // namespace toolkit
