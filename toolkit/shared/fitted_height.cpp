#include "toolkit/shared/fitted_height.h"

namespace toolkit::internal {

int FittedHeight(int height, const std::function<bool(int height)>& fits) {
  // Text width grows with the height, but not strictly (hinting): step down one pixel at a
  // time rather than bisect, so the first height that fits is the largest.
  while (height > 1 && !fits(height)) {
    --height;
  }
  return height < 1 ? 1 : height;
}

}  // namespace toolkit::internal
