// TLabel, static text left-aligned in its box. With no caption and a colour of its own it is a
// plain coloured rectangle.
#pragma once

#include <string>

#include "toolkit/control.h"

namespace toolkit {

class TLabel : public TControl {
 public:
  TLabel(TWinControl& parent, std::string name);

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);

 protected:
  void FontChanged() override;
  void ColorChanged() override;

 private:
  std::string caption_;
};

}  // namespace toolkit
