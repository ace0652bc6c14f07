// TGroupBox, a framed panel with a caption. An "&" in the caption is not drawn but underlines
// the next letter; Alt with that letter moves the focus to the panel's first enabled control
// in tab order. "&&" shows one "&".
#pragma once

#include <string>

#include "toolkit/control.h"

namespace toolkit {

class TGroupBox : public TWinControl {
 public:
  TGroupBox(TWinControl& parent, std::string name);

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);

 protected:
  void FontChanged() override;
  void ColorChanged() override;

 private:
  std::string caption_;
};

}  // namespace toolkit
