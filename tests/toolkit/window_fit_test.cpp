/*
 * Checks the window sizing rules: WantedOuter picks the outer size from the size asked, the
 * window's current size and the controls' extent plus the frame, and FittedFrame then moves and
 * cuts that frame into a work area. Each call takes, in order, the corner, the asked size, the
 * current size, the extent and the decoration.
 */
#include "toolkit/shared/window_fit.h"

#include <gtest/gtest.h>

#include <ostream>

namespace toolkit::internal {

// In the namespace of Rect so that gtest finds it and prints a failed frame as width x height at
// (left, top).
void PrintTo(const Rect& rect, std::ostream* out) {
  *out << rect.width << "x" << rect.height << " at (" << rect.left << ", " << rect.top << ")";
}

namespace {

TEST(WantedOuter, IsTheSizeAskedForOrTheWindowsOwnButNeverLessThanTheControlsWithTheFrame) {
  // The decoration is the frame's total added width and height, by which the controls' extent is
  // grown.
  const Extent decoration{10, 30};  // a frame 5 on each side, with a 25 pixel title bar
  const struct {
    const char* name;
    Extent asked;
    Extent current;
    Extent extent;
    Extent expected;
  } cases[] = {
      {"as asked", {700, 500}, {200, 100}, {300, 200}, {700, 500}},
      {"asked exactly the controls and the frame", {310, 230}, {0, 0}, {300, 200}, {310, 230}},
      {"asked smaller than the controls", {300, 200}, {900, 900}, {600, 400}, {610, 430}},
      {"asked too narrow only", {300, 500}, {0, 0}, {600, 400}, {610, 500}},
      {"no size asked: the window's own", {0, 0}, {500, 350}, {300, 200}, {500, 350}},
      {"no size asked, the window smaller than the controls",
       {0, 0},
       {200, 100},
       {300, 200},
       {310, 230}},
      {"only the width asked", {700, 0}, {500, 350}, {300, 200}, {700, 350}},
      {"only the height asked", {-1, 450}, {500, 350}, {300, 200}, {500, 450}},
  };
  // For "asked smaller than the controls" the extent 600 × 400 plus the decoration gives 610 ×
  // 430, which beats the asked 300 × 200; a width or height of 0 or -1 counts as not asked and
  // falls back to the current size, itself raised to that minimum.
  for (const auto& c : cases) {
    const Extent wanted = WantedOuter({{0, 0}, c.asked, c.current, c.extent, decoration});
    EXPECT_EQ(wanted.width, c.expected.width) << c.name;
    EXPECT_EQ(wanted.height, c.expected.height) << c.name;
  }
}

TEST(WantedOuter, IsNotCutToAnyScreen) {
  // The extent 5000 plus 10 gives a width of 5010, above the asked 4000, while the asked height
  // 3000 stands.
  const Extent wanted = WantedOuter({{0, 0}, {4000, 3000}, {0, 0}, {5000, 100}, {10, 30}});
  EXPECT_EQ(wanted.width, 5010);
  EXPECT_EQ(wanted.height, 3000);
}

TEST(FittedFrame, LiesInsideTheWorkAreaMovedAndCutAsLittleAsItTakes) {
  const Extent decoration{10, 30};
  // Rects are left, top, width, height.
  const Rect screen{0, 0, 800, 600};
  const Rect below_panel{0, 24, 800, 576};        // a 24 pixel panel along the top
  const Rect left_monitor{-1280, 0, 1280, 1024};  // left of the primary one
  const struct {
    const char* name;
    Point corner;
    Extent asked;
    Extent extent;
    Rect work;
    Rect expected;
  } cases[] = {
      {"fits where asked", {5, 2}, {400, 300}, {300, 200}, screen, {5, 2, 400, 300}},
      {"fits exactly", {0, 0}, {800, 600}, {300, 200}, screen, {0, 0, 800, 600}},
      {"larger than the work area: cut to it",
       {5, 2},
       {1022, 736},
       {300, 200},
       screen,
       {0, 0, 800, 600}},
      {"wider only: cut across, kept where asked down",
       {100, 50},
       {1022, 300},
       {300, 200},
       screen,
       {0, 50, 800, 300}},
      {"off to the left", {-50, 100}, {400, 300}, {300, 200}, screen, {0, 100, 400, 300}},
      {"off the top", {100, -20}, {400, 300}, {300, 200}, screen, {100, 0, 400, 300}},
      {"off to the right", {600, 100}, {400, 300}, {300, 200}, screen, {400, 100, 400, 300}},
      {"off the bottom", {100, 450}, {400, 300}, {300, 200}, screen, {100, 300, 400, 300}},
      {"off both the right and the bottom",
       {900, 700},
       {400, 300},
       {300, 200},
       screen,
       {400, 300, 400, 300}},
      {"the controls larger than asked",
       {10, 10},
       {300, 200},
       {600, 400},
       screen,
       {10, 10, 610, 430}},
      {"the controls larger than asked and than the work area",
       {5, 2},
       {300, 200},
       {1009, 689},
       screen,
       {0, 0, 800, 600}},
      {"under a panel: pushed below it",
       {5, 2},
       {400, 300},
       {300, 200},
       below_panel,
       {5, 24, 400, 300}},
      {"under a panel and too tall: the area below it",
       {5, 2},
       {1022, 736},
       {300, 200},
       below_panel,
       {0, 24, 800, 576}},
      {"under a panel, off the bottom",
       {5, 500},
       {400, 300},
       {300, 200},
       below_panel,
       {5, 300, 400, 300}},
      {"on a monitor left of the origin, off its right edge",
       {-100, 50},
       {400, 300},
       {300, 200},
       left_monitor,
       {-400, 50, 400, 300}},
      {"on a monitor left of the origin, off its left edge",
       {-1300, 50},
       {400, 300},
       {300, 200},
       left_monitor,
       {-1280, 50, 400, 300}},
  };
  // For "off to the right" the frame at x 600 is 400 wide and would end at 1000, so it moves left
  // to 400; a frame wider than the area is cut to its width and placed at its left edge, and under
  // the panel the top 2 is pushed down to 24.
  for (const auto& c : cases) {
    EXPECT_EQ(FittedFrame({c.corner, c.asked, {0, 0}, c.extent, decoration}, c.work), c.expected)
        << c.name;
  }
}

TEST(FittedFrame, WithNoSizeAskedStartsFromTheWindowsOwn) {
  const Rect screen{0, 0, 800, 600};
  // Width 500 at x 700 would end at 1200, so the frame moves to 300; the current width 900 is cut
  // to 800 at 0.
  EXPECT_EQ(FittedFrame({{700, 20}, {0, 0}, {500, 350}, {300, 200}, {10, 30}}, screen),
            (Rect{300, 20, 500, 350}));
  EXPECT_EQ(FittedFrame({{700, 20}, {0, 0}, {900, 350}, {300, 200}, {10, 30}}, screen),
            (Rect{0, 20, 800, 350}));
}

}  // namespace
}  // namespace toolkit::internal
