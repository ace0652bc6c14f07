#include "ui/accessible_text.h"

namespace ui {

std::string PlainCaption(std::string_view caption) {
  std::string plain;
  plain.reserve(caption.size());
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&') {
      ++i;
      if (i == caption.size()) {
        break;
      }
    }
    plain += caption[i];
  }
  return plain;
}

}  // namespace ui
