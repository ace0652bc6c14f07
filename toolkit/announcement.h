// Announce: a short text for a screen reader to say at once, for a change that the user did not
// move the focus to (a new score, a gauge's end). The focus stays where it is and nothing on
// the screen changes; without a screen reader the text goes nowhere.
#pragma once

#include <string>

namespace toolkit {

class TControl;

// Says the text as news from the window that holds the control.
void Announce(const TControl& source, const std::string& text);

}  // namespace toolkit
