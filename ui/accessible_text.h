// What screen readers are told about the window's controls beyond their own texts, and the
// news the handlers announce after a press.
//
// A team's name in all of them is a bounded part of its panel caption: a pasted name of any
// length gives texts of a few dozen characters, built in time that does not grow with it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace ui {

// How many characters of a team's name screen readers are told: more than a panel caption can
// show even in its narrowest letters (about 70 of its 24-pixel bold font across the panel).
inline constexpr std::size_t kSpokenNameLength = 80;

// The panel caption as it reads (an "&" that marks the shortcut letter dropped, "&&" as one
// "&"), cut after kSpokenNameLength characters, never inside one.
std::string SpokenTeamName(std::string_view caption);

// A highlighted leader's total field says so.
inline constexpr std::string_view kLeaderDescription = "лидер";

// After a scoring press: "Совы, 1. Кто быстрее: 10".
std::string ScoreNews(std::string_view team, std::string_view contest_title, std::int32_t score);
// After "Ok": "Совы, общее число баллов: 37; конкурс закрыт".
std::string CommitNews(std::string_view team, std::int32_t total);
// After "Результат": "Лидеры: Совы, Ежи", or "Лидер: Совы" for one.
std::string LeadersNews(std::span<const std::string> leaders);
// After "Начать": "Викторина началась: Совы, Ежи, Лисы, Волки".
std::string StartNews(std::span<const std::string> teams);

}  // namespace ui
