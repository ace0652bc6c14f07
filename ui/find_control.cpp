/*
 * Writes the name of a control that is missing or of another kind to stderr, then aborts.
 */
#include "ui/find_control.h"

#include <cstdio>
#include <cstdlib>

namespace ui {

void ControlMissing(const std::string& name) {
  std::fprintf(stderr, "quiz-scoreboard: no control %s of the expected kind\n", name.c_str());
  std::abort();
}

}  // namespace ui
