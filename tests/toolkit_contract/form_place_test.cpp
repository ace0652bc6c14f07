// TForm's place on its screen: asked for where it would reach past an edge of the screen's free
// area, the window opens moved in with its size kept; asked larger than the free area, it fills
// that area and its client area scrolls.
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>

#include "toolkit/button.h"
#include "toolkit/form.h"
#include "toolkit/testing/driver.h"

namespace toolkit {
namespace {

using driver::Rect;
using std::chrono::milliseconds;

struct Corner {
  int x = 0;
  int y = 0;
};

// A window of 400 x 300 asked for at a place, both relative to the screen's free area.
struct PlaceCase {
  const char* name;
  Corner (*asked)(const Rect& area);
  Rect (*expected)(const Rect& area);  // the outer frame
};

void PrintTo(const PlaceCase& c, std::ostream* out) {
  *out << c.name;
}

class FormPlaceTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(FormPlaceTest, TheWindowOpensMovedInWhereItWouldReachPastAnEdge) {
  TForm form;
  form.Add<TButton>("btn1").SetBounds(8, 8, 101, 25);
  const Rect area = driver::ScreenFreeArea(form);
  const Corner asked = GetParam().asked(area);
  form.SetPosition(asked.x, asked.y);
  form.SetOuterSize(400, 300);
  ASSERT_TRUE(driver::ShowAndActivate(form));
  const Rect expected = GetParam().expected(area);
  // Under a window manager, once more when its frame is known.
  EXPECT_TRUE(driver::RunUntil([&] { return driver::Frame(form) == expected; }, milliseconds(2000)))
      << ::testing::PrintToString(driver::Frame(form)) << " instead of "
      << ::testing::PrintToString(expected) << " in " << ::testing::PrintToString(area);
}

std::string CaseName(const ::testing::TestParamInfo<PlaceCase>& info) {
  return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(
    Places, FormPlaceTest,
    ::testing::Values(PlaceCase{"WhereItFits",
                                [](const Rect& a) {
                                  return Corner{a.left + 5, a.top + 2};
                                },
                                [](const Rect& a) {
                                  return Rect{a.left + 5, a.top + 2, 400, 300};
                                }},
                      // Half of it past the right edge: moved in, its size kept.
                      PlaceCase{"PastTheRightEdge",
                                [](const Rect& a) {
                                  return Corner{a.Right() - 200, a.top + 2};
                                },
                                [](const Rect& a) {
                                  return Rect{a.Right() - 400, a.top + 2, 400, 300};
                                }},
                      // Above and left of the area (a panel's strip, another screen): moved in.
                      PlaceCase{"BeforeTheTopLeftCorner",
                                [](const Rect& a) {
                                  return Corner{a.left - 50, a.top - 40};
                                },
                                [](const Rect& a) {
                                  return Rect{a.left, a.top, 400, 300};
                                }}),
    CaseName);

// Apart from the others, as the Windows build leaves them out: under Wine the window manager's
// frame reaches a pixel below the window's own, and the manager moves the window up by that.
INSTANTIATE_TEST_SUITE_P(
    PlacesOnTheBottomEdge, FormPlaceTest,
    ::testing::Values(
        // Half of it past the bottom edge, or past both: moved in, its size kept.
        PlaceCase{"PastTheBottomEdge",
                  [](const Rect& a) {
                    return Corner{a.left + 5, a.Bottom() - 150};
                  },
                  [](const Rect& a) {
                    return Rect{a.left + 5, a.Bottom() - 300, 400, 300};
                  }},
        PlaceCase{"PastBothEdges",
                  [](const Rect& a) {
                    return Corner{a.Right() - 200, a.Bottom() - 150};
                  },
                  [](const Rect& a) {
                    return Rect{a.Right() - 400, a.Bottom() - 300, 400, 300};
                  }}),
    CaseName);

// Controls reaching 100 px past the screen's free area one way and 60 px the other, in a window
// asked larger still, at a corner inside the area.
class FormWithoutRoom : public ::testing::Test {
 protected:
  FormWithoutRoom() {
    first.SetBounds(8, 8, 101, 25);
    last.SetBounds(area.width - 21, area.height + 3, 121, 57);
    form.SetPosition(area.left + 5, area.top + 2);
    form.SetOuterSize(area.width + 300, area.height + 200);
  }

  TForm form;
  TButton& first = form.Add<TButton>("btn1");
  TButton& last = form.Add<TButton>("btn9");
  const Rect area = driver::ScreenFreeArea(form);
};

// Left out by the Windows build, as the places on the bottom edge are.
TEST_F(FormWithoutRoom, ItOpensFillingTheFreeArea) {
  ASSERT_TRUE(driver::ShowAndActivate(form));
  EXPECT_TRUE(driver::RunUntil([&] { return driver::Frame(form) == area; }, milliseconds(2000)))
      << ::testing::PrintToString(driver::Frame(form)) << " in " << ::testing::PrintToString(area);
}

TEST_F(FormWithoutRoom, ItsClientAreaScrollsBothWays) {
  ASSERT_TRUE(driver::ShowAndActivate(form));
  driver::ScrollBars bars;
  EXPECT_TRUE(driver::RunUntil(
      [&] {
        bars = driver::ShownScrollBars(form);
        return bars.horizontal && bars.vertical;
      },
      milliseconds(2000)))
      << "horizontal " << bars.horizontal << ", vertical " << bars.vertical;
  // Fitted to the area, not left at the size asked for.
  const Rect frame = driver::Frame(form);
  EXPECT_EQ(frame.width, area.width);
  EXPECT_EQ(frame.height, area.height);
}

}  // namespace
}  // namespace toolkit
