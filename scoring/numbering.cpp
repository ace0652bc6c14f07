/*
 * Reports a team or contest number outside 1..4 on stderr, then aborts the program.
 */
#include "scoring/numbering.h"

#include <cstdio>
#include <cstdlib>

namespace scoring {

void NumberOutOfRange(const char* what, int value) {
  std::fprintf(stderr, "quiz-scoreboard: %s number %d is not in 1..4\n", what, value);
  std::abort();
}

}  // namespace scoring
