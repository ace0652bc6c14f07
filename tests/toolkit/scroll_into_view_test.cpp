/*
 * Checks ScrollAxisTo along one axis: a Span is a start and a length, and the result is where the
 * view must start for the item to show.
 */
#include "toolkit/shared/scroll_into_view.h"

#include <gtest/gtest.h>

namespace toolkit::internal {
namespace {

TEST(ScrollAxisTo, BringsTheItemIntoViewMovingAsLittleAsItTakesAndItsStartWins) {
  const struct {
    const char* name;
    Span view;
    Span item;
    int expected;  // the view's new start
  } cases[] = {
      {"already in view", {0, 300}, {100, 50}, 0},
      {"already in view, scrolled", {200, 300}, {250, 50}, 200},
      {"filling the view exactly", {100, 300}, {100, 300}, 100},
      {"at the view's last pixel", {0, 300}, {250, 50}, 0},
      {"forward, out of view", {0, 300}, {350, 50}, 100},
      {"forward, partly in view", {0, 300}, {280, 50}, 30},
      {"backward, out of view", {200, 300}, {50, 40}, 50},
      {"backward, partly in view", {200, 300}, {180, 50}, 180},
      {"longer than the view, ahead of it", {0, 300}, {400, 500}, 400},
      {"longer than the view, behind it", {1000, 300}, {400, 500}, 400},
      {"longer than the view, around it", {500, 300}, {400, 500}, 400},
      {"an empty view", {100, 0}, {40, 20}, 40},
  };
  // For "forward, partly in view" the item ends at 280 + 50 = 330, past the view's end at 300, so
  // the view starts 30 on; an item longer than the view gets its start shown, wherever the view
  // was.
  for (const auto& c : cases) {
    EXPECT_EQ(ScrollAxisTo(c.view, c.item), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace toolkit::internal
