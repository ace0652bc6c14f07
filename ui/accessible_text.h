// What screen readers are told about the window's controls, beyond their own texts.
#pragma once

#include <string>
#include <string_view>

namespace ui {

// A panel caption as it reads: an "&" that marks the shortcut letter dropped, "&&" as one "&".
std::string PlainCaption(std::string_view caption);

// A highlighted leader's total field says so.
inline constexpr std::string_view kLeaderDescription = "лидер";

}  // namespace ui
