// Where a window opens and how large, on a screen that may have too little room for it: decided
// once for every back-end, in the pixels the back-end counts in (logical ones on Qt, the
// monitor's own on Windows). The back-end measures its frame and the screen's free area, and
// places the window where this says.
#pragma once

#include "toolkit/shared/extent.h"

namespace toolkit::internal {

struct Point {
  int x = 0;
  int y = 0;
};

// A window's outer rectangle, or a screen's free area.
struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  friend bool operator==(const Rect&, const Rect&) = default;
};

// What the back-end knows of a window it is about to fit.
struct WindowFit {
  Point corner;       // the outer corner asked for, or the window's own where none was
  Extent asked;       // the outer size asked for; an axis of 0 or less was not asked for
  Extent current;     // the window's outer size now, for an axis not asked for
  Extent extent;      // the controls' extent: the client area's least size
  Extent decoration;  // how much wider and taller the frame makes the window
};

// The outer size the window wants before the screen is asked: as asked (or as it is), never
// smaller than the controls' extent with the frame around it.
Extent WantedOuter(const WindowFit& fit);

// The window's outer rectangle: its wanted size, cut to the work area where it is larger, and
// its corner moved as little as it takes to bring the whole of it inside.
Rect FittedFrame(const WindowFit& fit, const Rect& work);

}  // namespace toolkit::internal
