/*
 * Finds how far a container's direct children reach right and down, starting from zero.
 */
#include "toolkit/shared/extent.h"

#include <algorithm>

#include "toolkit/control.h"

namespace toolkit::internal {

Extent ControlsExtent(const TWinControl& container) {
  Extent extent;
  for (const auto& child : container.Children()) {
    // An empty container gives 0 by 0; a child at left 10 and 30 wide reaches 40.
    extent.width = std::max(extent.width, child->Left() + child->Width());
    extent.height = std::max(extent.height, child->Top() + child->Height());
  }
  return extent;
}

}  // namespace toolkit::internal
