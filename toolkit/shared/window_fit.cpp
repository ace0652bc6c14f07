/*
 * Sizes and places a window. WantedOuter takes the asked or current size, grown to hold the
 * controls and frame. FittedFrame cuts that to the work area and clamps the corner inside it.
 */
#include "toolkit/shared/window_fit.h"

#include <algorithm>

namespace toolkit::internal {

Extent WantedOuter(const WindowFit& fit) {
  const int width = fit.asked.width > 0 ? fit.asked.width : fit.current.width;
  const int height = fit.asked.height > 0 ? fit.asked.height : fit.current.height;
  return {std::max(width, fit.extent.width + fit.decoration.width),
          std::max(height, fit.extent.height + fit.decoration.height)};
}

Rect FittedFrame(const WindowFit& fit, const Rect& work) {
  const Extent wanted = WantedOuter(fit);
  const int width = std::min(wanted.width, work.width);
  const int height = std::min(wanted.height, work.height);
  // Width never exceeds work.width, so the clamp's bounds stay ordered; work 0+1000, width 400,
  // corner 800 moves to 600.
  return {std::clamp(fit.corner.x, work.left, work.left + work.width - width),
          std::clamp(fit.corner.y, work.top, work.top + work.height - height), width, height};
}

}  // namespace toolkit::internal
