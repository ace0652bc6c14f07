// For tests only: a form driven as a user drives it, the same on every back-end. Clicks and keys
// go through the window system to whichever control they would reach, and what the window shows
// is read back from the window system, not from the toolkit's own bookkeeping. The program
// itself never links this.
#pragma once

#include <chrono>
#include <functional>
#include <ostream>
#include <string>

#include "toolkit/control.h"
#include "toolkit/edit.h"
#include "toolkit/form.h"

namespace toolkit::driver {

// Pixels, as the window system has them.
struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  int Right() const { return left + width; }
  int Bottom() const { return top + height; }
  bool Contains(const Rect& inner) const {
    return inner.left >= left && inner.top >= top && inner.Right() <= Right() &&
           inner.Bottom() <= Bottom();
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};
void PrintTo(const Rect& rect, std::ostream* out);

enum class Key { kTab, kSpace, kReturn, kKeypadEnter };

// Shows the form and waits until its window is active; false when it never is.
bool ShowAndActivate(TForm& form);

// A left button press and release in the middle of the control, where the pointer would be.
void Click(const TControl& control);
// Pressed in the middle of the control and released outside it.
void ClickReleasedOutside(const TControl& control);
// A key pressed and released in the form's window, routed to its focus as a user's key is.
void PressKey(TForm& form, Key key, bool shift = false);
// One press, then repeats as when the key is held down, then the release.
void HoldKey(TForm& form, Key key, int repeats);
// Alt with the letter (as typed, upper or lower case).
void PressAlt(TForm& form, char32_t letter);
// Clicks into the field, selects all it holds and types the text over it, one key per
// character.
void TypeInto(TForm& form, const TEdit& field, const std::string& text);
// Types the text, one key per character, to whatever has the focus.
void Type(TForm& form, const std::string& text);

// Runs the event loop, timers and posted work included.
void RunFor(std::chrono::milliseconds duration);
// Runs the event loop until the condition holds; false when the time ran out first.
bool RunUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout);

// The focused control's name, or "" when none has the focus.
std::string FocusedName(const TForm& form);
// Whether the window system's keyboard focus is on the control's own window or widget.
bool HasSystemFocus(const TControl& control);

// Where the control shows: from its parent's outer corner (for a form's own controls, the
// corner of the form's client area), in pixels.
Rect ShownPlace(const TControl& control);
// Where the control shows in the form's visible client area, and that area, both from the
// window's client corner.
Rect PlaceInView(const TControl& control);
Rect VisibleArea(const TForm& form);
// The title the window system shows, the window's outer frame and the free area of its screen
// (less the panels), in screen pixels.
std::string ShownTitle(const TForm& form);
Rect Frame(const TForm& form);
Rect ScreenFreeArea(const TForm& form);
// Which of the form's scroll bars show.
struct ScrollBars {
  bool horizontal = false;
  bool vertical = false;
};
ScrollBars ShownScrollBars(const TForm& form);

// The font the control shows its text in, as the window system made it.
struct ShownFont {
  std::string family;
  int pixel_size = 0;
  bool bold = false;
  friend bool operator==(const ShownFont&, const ShownFont&) = default;
};
void PrintTo(const ShownFont& font, std::ostream* out);
ShownFont FontOf(const TControl& control);
// The width of the text in the font the control shows.
int TextWidth(const TControl& control, const std::string& text);
// The width a field has for its text, inside its frame and margins.
int TextRoom(const TEdit& field);

// What a screen reader reads for the control.
std::string AccessibleName(const TControl& control);
std::string AccessibleDescription(const TControl& control);

}  // namespace toolkit::driver
