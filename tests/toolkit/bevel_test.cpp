/*
 * Tests Bevel, FocusMark and EtchedFrame by painting the shaded boxes each returns onto a
 * character grid and comparing the rows with a drawn picture. Paint fills the boxes in list order,
 * and later boxes overwrite earlier ones, so each picture also fixes the order a back-end must
 * paint in. Boxes are half-open: right and bottom are the first pixels outside.
 */
#include "toolkit/shared/bevel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace toolkit::internal::look {
namespace {

// The boxes filled one after the other on a grid of pixels, as a back-end paints them: one
// letter a shade (Face, Light, Midlight, Dark, Shadow, # the caption), '.' where nothing fell.
std::vector<std::string> Paint(int width, int height, const std::vector<ShadedBox>& boxes) {
  // The grid is indexed rows[y][x]; it starts at 0,0, so boxes at other places need a grid wide
  // and tall enough to reach them.
  std::vector<std::string> rows(height, std::string(width, '.'));
  for (const auto& [box, shade] : boxes) {
    // A box reaching past the grid is reported and skipped instead of writing out of range; an
    // empty box, with right at or before left, paints nothing.
    if (box.left < 0 || box.top < 0 || box.right > width || box.bottom > height) {
      ADD_FAILURE() << "a box outside the grid: " << box.left << ", " << box.top << ", "
                    << box.right << ", " << box.bottom;
      continue;
    }
    // The shade's enum value indexes the letters, so this string relies on the shades running
    // Face, Light, Midlight, Dark, Shadow, caption from 0.
    const char letter = "FLMDS#"[static_cast<int>(shade)];
    for (int y = box.top; y < box.bottom; ++y) {
      for (int x = box.left; x < box.right; ++x) {
        // Overwriting, not blending: where boxes cross, the later box's letter is the one left.
        rows[y][x] = letter;
      }
    }
  }
  return rows;
}

// Box {2,1,8,6} is 6 by 5. Shadow takes the right column and bottom row, including the top-right
// and bottom-left corners. Light takes the rest of the top row and left column. One pixel in,
// Midlight and Dark form the inner ring, leaving Face only at x 4 and 5 on row 3.
TEST(Bevel, RaisedIsLightThenMidlightAtTopAndLeftAndShadowThenDarkOverTheSharedCorners) {
  EXPECT_EQ(Paint(10, 7, Bevel({2, 1, 8, 6}, 1, false)), (std::vector<std::string>{
                                                             "..........",
                                                             "..LLLLLS..",
                                                             "..LMMMDS..",
                                                             "..LMFFDS..",
                                                             "..LDDDDS..",
                                                             "..SSSSSS..",
                                                             "..........",
                                                         }));
}

// Sunk swaps the pairs, and here Light owns the shared corners: the top-right pixel and the whole
// bottom row are L.
TEST(Bevel, SunkIsShadowThenDarkAtTopAndLeftAndLightThenMidlight) {
  EXPECT_EQ(Paint(6, 5, Bevel({0, 0, 6, 5}, 1, true)), (std::vector<std::string>{
                                                           "SSSSSL",
                                                           "SDDDML",
                                                           "SDFFML",
                                                           "SMMMML",
                                                           "LLLLLL",
                                                       }));
}

// At a line of 2 each ring is two pixels deep, so the 10 by 9 box keeps Face only at x 4 to 5 on
// row 4.
TEST(Bevel, LinesOfTwoPixelsAreTwoPixelsOnEverySide) {
  EXPECT_EQ(Paint(10, 9, Bevel({0, 0, 10, 9}, 2, false)), (std::vector<std::string>{
                                                              "LLLLLLLLSS",
                                                              "LLLLLLLLSS",
                                                              "LLMMMMDDSS",
                                                              "LLMMMMDDSS",
                                                              "LLMMFFDDSS",
                                                              "LLDDDDDDSS",
                                                              "LLDDDDDDSS",
                                                              "SSSSSSSSSS",
                                                              "SSSSSSSSSS",
                                                          }));
}

// The dots sit on squares a line wide and start three lines in from the box. Case one: 13 by 11
// leaves 7 by 5 pixels, and the dots fall on x 3, 5, 7, 9 and y 3, 5, 7. An odd count of squares
// puts a dot on every corner. An even count loses a square, and its spare pixels are split with
// the smaller half before.
TEST(FocusMark, HasADotAtEveryCornerThreeLinesInsideAndAlternatesAllRound) {
  const struct {
    const char* name;
    Box box;
    int line;
    std::vector<std::string> expected;
  } cases[] = {
      {"odd box, 7 by 5 squares",
       {0, 0, 13, 11},
       1,
       {
           ".............",
           ".............",
           ".............",
           "...#.#.#.#...",
           ".............",
           "...#.....#...",
           ".............",
           "...#.#.#.#...",
           ".............",
           ".............",
           ".............",
       }},
      // 8 by 6 inside: one square less each way, the spare pixel after it.
      {"even box at one pixel",
       {0, 0, 14, 12},
       1,
       {
           "..............",
           "..............",
           "..............",
           "...#.#.#.#....",
           "..............",
           "...#.....#....",
           "..............",
           "...#.#.#.#....",
           "..............",
           "..............",
           "..............",
           "..............",
       }},
      {"odd box at two pixels, 5 by 3 squares",
       {0, 0, 22, 18},
       2,
       {
           "......................",
           "......................",
           "......................",
           "......................",
           "......................",
           "......................",
           "......##..##..##......",
           "......##..##..##......",
           "......................",
           "......................",
           "......##..##..##......",
           "......##..##..##......",
           "......................",
           "......................",
           "......................",
           "......................",
           "......................",
           "......................",
       }},
      // 6 by 4 squares inside: 5 by 3 of them, a pixel in from the ring's first line each way.
      {"even box at two pixels",
       {0, 0, 24, 20},
       2,
       {
           "........................", "........................", "........................",
           "........................", "........................", "........................",
           "........................", ".......##..##..##.......", ".......##..##..##.......",
           "........................", "........................", ".......##..##..##.......",
           ".......##..##..##.......", "........................", "........................",
           "........................", "........................", "........................",
           "........................", "........................",
       }},
      {"a box with no room for a ring: one dot in its middle",
       {0, 0, 5, 5},
       1,
       {
           ".....",
           ".....",
           "..#..",
           ".....",
           ".....",
       }},
  };
  // Paint's grid is the box's own size, so these cases all start at 0,0.
  for (const auto& c : cases) {
    const int width = c.box.right - c.box.left;
    const int height = c.box.bottom - c.box.top;
    EXPECT_EQ(Paint(width, height, FocusMark(c.box, c.line)), c.expected) << c.name;
  }
}

TEST(FocusMark, FollowsTheBoxWhereverItIs) {
  // The odd box at one pixel, moved 2 right and 1 down.
  const auto rows = Paint(15, 12, FocusMark({2, 1, 15, 12}, 1));
  EXPECT_EQ(rows[3], "...............");
  EXPECT_EQ(rows[4], ".....#.#.#.#...");
  EXPECT_EQ(rows[6], ".....#.....#...");
  EXPECT_EQ(rows[8], ".....#.#.#.#...");
  EXPECT_EQ(rows[9], "...............");
}

TEST(EtchedFrame, IsADarkLineWithALightOneALineBelowAndRightOfIt) {
  // A Dark ring on the box shrunk by one line at right and bottom, and a Light ring on the box
  // moved one line down and right. Light is painted last and wins where they cross, as at (4,1)
  // and (1,3); the top-right and bottom-left corners stay unpainted.
  EXPECT_EQ(Paint(6, 5, EtchedFrame({0, 0, 6, 5}, 1)), (std::vector<std::string>{
                                                           "DDDDD.",
                                                           "DLLLLL",
                                                           "DL..DL",
                                                           "DLDDDL",
                                                           ".LLLLL",
                                                       }));
  // At a line of 2 each ring and each offset is two pixels, so the picture is the one-pixel one
  // with every pixel doubled.
  EXPECT_EQ(Paint(12, 10, EtchedFrame({0, 0, 12, 10}, 2)), (std::vector<std::string>{
                                                               "DDDDDDDDDD..",
                                                               "DDDDDDDDDD..",
                                                               "DDLLLLLLLLLL",
                                                               "DDLLLLLLLLLL",
                                                               "DDLL....DDLL",
                                                               "DDLL....DDLL",
                                                               "DDLLDDDDDDLL",
                                                               "DDLLDDDDDDLL",
                                                               "..LLLLLLLLLL",
                                                               "..LLLLLLLLLL",
                                                           }));
}

}  // namespace
}  // namespace toolkit::internal::look
