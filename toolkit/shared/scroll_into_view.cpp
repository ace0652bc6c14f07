/*
 * Computes one axis's new scroll start that shows a whole control.
 */
#include "toolkit/shared/scroll_into_view.h"

#include <algorithm>

namespace toolkit::internal {

int ScrollAxisTo(Span view, Span item) {
  int start = view.start;
  if (item.start + item.length > start + view.length) {
    start = item.start + item.length - view.length;
  }
  // View 0+100, item 150+30: start 80; the min keeps a too-long item's start in view.
  return std::min(start, item.start);
}

}  // namespace toolkit::internal
