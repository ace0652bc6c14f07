// Scrolling a focused control into view, along one axis at a time, the same on every back-end:
// the back-end reads its scroll bar and the control's place, and sets the position this gives.
#pragma once

namespace toolkit::internal {

// A stretch along one axis: a view of the scrolled content, or a control in it.
struct Span {
  int start = 0;
  int length = 0;
};

// The view's new start that brings the whole item into it, moving it as little as it takes;
// where the item is longer than the view, its start wins.
int ScrollAxisTo(Span view, Span item);

}  // namespace toolkit::internal
