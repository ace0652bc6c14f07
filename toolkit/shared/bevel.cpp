/*
 * Describes raised and sunken edges as lists of shaded boxes for a painter to fill. Each frame is
 * four edge strips one line wide, and a bevel is its face followed by two nested frames. The focus
 * mark is a dotted outline, and the etched frame is two frames offset by one line.
 */
#include "toolkit/shared/bevel.h"

#include <algorithm>

namespace toolkit::internal::look {
namespace {

// One line along the inside of the box: top and left, then bottom and right over the corners
// they share.
void AddFrame(std::vector<ShadedBox>& boxes, const Box& box, int line, Shade top_left,
              Shade bottom_right) {
  boxes.push_back({{box.left, box.top, box.right, box.top + line}, top_left});
  boxes.push_back({{box.left, box.top, box.left + line, box.bottom}, top_left});
  boxes.push_back({{box.left, box.bottom - line, box.right, box.bottom}, bottom_right});
  boxes.push_back({{box.right - line, box.top, box.right, box.bottom}, bottom_right});
}

}  // namespace

// Moves every side in by lines × line: 3 lines of 2 pixels turn (0, 0, 40, 20) into (6, 6, 34,
// 14).
Box Inset(const Box& box, int lines, int line) {
  const int by = lines * line;
  return {box.left + by, box.top + by, box.right - by, box.bottom - by};
}

// Raised, the outer frame is light at top left and shadow at bottom right, and the inner one
// midlight and dark; sunken swaps each pair. That gives nine boxes in all.
std::vector<ShadedBox> Bevel(const Box& box, int line, bool down) {
  std::vector<ShadedBox> boxes{{box, Shade::kFace}};
  if (down) {
    AddFrame(boxes, box, line, Shade::kShadow, Shade::kLight);
    AddFrame(boxes, Inset(box, 1, line), line, Shade::kDark, Shade::kMidlight);
  } else {
    AddFrame(boxes, box, line, Shade::kLight, Shade::kShadow);
    AddFrame(boxes, Inset(box, 1, line), line, Shade::kMidlight, Shade::kDark);
  }
  return boxes;
}

std::vector<ShadedBox> FocusMark(const Box& box, int line) {
  const Box inner = Inset(box, 3, line);
  const auto odd_squares = [line](int length) {
    const int squares = std::max(1, length / line);
    return (squares % 2 == 0 ? squares - 1 : squares) * line;
  };
  const int width = odd_squares(inner.right - inner.left);
  const int height = odd_squares(inner.bottom - inner.top);
  // Centres the outline in the inset box; an odd leftover pixel goes to the right or bottom.
  const int left = inner.left + (inner.right - inner.left - width) / 2;
  const int top = inner.top + (inner.bottom - inner.top - height) / 2;
  const int right = left + width;
  const int bottom = top + height;
  std::vector<ShadedBox> dots;
  for (int x = left; x < right; x += 2 * line) {
    dots.push_back({{x, top, x + line, top + line}, Shade::kCaption});
    dots.push_back({{x, bottom - line, x + line, bottom}, Shade::kCaption});
  }
  for (int y = top; y < bottom; y += 2 * line) {
    dots.push_back({{left, y, left + line, y + line}, Shade::kCaption});
    dots.push_back({{right - line, y, right, y + line}, Shade::kCaption});
  }
  return dots;
}

// A dark frame one line short at bottom right, then a light one shifted one line in, so each edge
// shows a dark and a light line side by side.
std::vector<ShadedBox> EtchedFrame(const Box& box, int line) {
  std::vector<ShadedBox> boxes;
  AddFrame(boxes, {box.left, box.top, box.right - line, box.bottom - line}, line, Shade::kDark,
           Shade::kDark);
  AddFrame(boxes, {box.left + line, box.top + line, box.right, box.bottom}, line, Shade::kLight,
           Shade::kLight);
  return boxes;
}

}  // namespace toolkit::internal::look
