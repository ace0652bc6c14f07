/*
 * Moves a due time past now by whole intervals: due 0, interval 10, now 25 gives 30.
 */
#include "toolkit/shared/tick_grid.h"

namespace toolkit::internal {

std::int64_t NextTickDue(std::int64_t due, std::int64_t interval, std::int64_t now) {
  return due + interval * ((now - due) / interval + 1);
}

}  // namespace toolkit::internal
