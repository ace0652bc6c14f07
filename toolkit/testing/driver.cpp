/*
 * Printers for the driver's Rect and ShownFont, the focused control's name, and a polling wait on
 * the event loop.
 */
#include "toolkit/testing/driver.h"

namespace toolkit::driver {

void PrintTo(const Rect& rect, std::ostream* out) {
  *out << "(" << rect.left << ", " << rect.top << ") " << rect.width << " x " << rect.height;
}

void PrintTo(const ShownFont& font, std::ostream* out) {
  *out << font.family << " " << font.pixel_size << " px" << (font.bold ? " bold" : "");
}

std::string FocusedName(const TForm& form) {
  const TControl* focused = form.FocusedControl();
  // An empty name when nothing has the focus.
  return focused != nullptr ? focused->Name() : std::string();
}

// The condition is checked before each 5 ms slice of the event loop, so one that already holds
// returns at once without running the loop; the last slice may end past the deadline.
bool RunUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= end) {
      return false;
    }
    RunFor(std::chrono::milliseconds(5));
  }
  return true;
}

}  // namespace toolkit::driver
