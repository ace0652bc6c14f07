// How far a container's controls reach: the size its client area needs to show them all.
#pragma once

namespace toolkit {
class TWinControl;
}  // namespace toolkit

namespace toolkit::internal {

struct Extent {
  int width = 0;
  int height = 0;
};

// The right and bottom edges furthest out among the container's own controls.
Extent ControlsExtent(const TWinControl& container);

}  // namespace toolkit::internal
