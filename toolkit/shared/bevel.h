// Where the program's own look puts its lines, the same on both back-ends: the two-line bevel of
// a button's face, the dotted focus mark inside it and a panel's etched frame, as boxes in device
// pixels, each with the shade it is filled with. A back-end turns each shade into its colour and
// fills the boxes in the order given; later boxes cover the corners they share with earlier ones.
// A line is a whole number of device pixels thick, the same on every side.
#pragma once

#include <vector>

namespace toolkit::internal::look {

// A rectangle of device pixels; right and bottom are the first column and row outside it.
struct Box {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  friend bool operator==(const Box&, const Box&) = default;
};

// The look's colours by role (look_colors.h gives them); the caption is the colour of a
// button's text, which the focus mark takes.
enum class Shade { kFace, kLight, kMidlight, kDark, kShadow, kCaption };

struct ShadedBox {
  Box box;
  Shade shade;

  friend bool operator==(const ShadedBox&, const ShadedBox&) = default;
};

// The box shrunk by so many lines on every side.
Box Inset(const Box& box, int lines, int line);

// A flat face filling the box inside a two-line bevel: raised, or sunk while it is down.
std::vector<ShadedBox> Bevel(const Box& box, int line, bool down);

// A button's focus mark: squares of the line's thickness with gaps as wide, three lines inside
// the box, on a ring narrowed to an odd number of squares each way and centred, so that every
// corner has one and the dots alternate all the way round.
std::vector<ShadedBox> FocusMark(const Box& box, int line);

// A panel's frame: a dark line with a light one a line below and to the right of it, so that it
// looks cut into the panel.
std::vector<ShadedBox> EtchedFrame(const Box& box, int line);

}  // namespace toolkit::internal::look
