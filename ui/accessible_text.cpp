/*
 * Builds the texts told to screen readers. Listed joins names after a lead, and SpokenTeamName
 * bounds a caption to a short readable name.
 */
#include "ui/accessible_text.h"

#include "toolkit/int_to_str.h"

namespace ui {

namespace {

// "Лидер" with {"Совы"} gives "Лидер: Совы"; with no names only the lead is returned.
std::string Listed(std::string_view lead, std::span<const std::string> names) {
  std::string text(lead);
  for (std::size_t i = 0; i < names.size(); ++i) {
    text += i == 0 ? ": " : ", ";
    text += names[i];
  }
  return text;
}

}  // namespace

std::string SpokenTeamName(std::string_view caption) {
  std::string spoken;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    // An "&" is skipped and the byte after it is taken as it stands, so "&&" gives one "&" and a
    // trailing "&" is dropped.
    if (caption[i] == '&') {
      ++i;
      if (i == caption.size()) {
        break;
      }
    }
    // A UTF-8 character starts at any byte but a continuation byte (10xxxxxx).
    const bool starts_character = (static_cast<unsigned char>(caption[i]) & 0xC0) != 0x80;
    // The count is compared before it is incremented, so the 81st character start stops the loop,
    // and the continuation bytes of the 80th are still kept.
    if (starts_character && characters++ == kSpokenNameLength) {
      break;
    }
    spoken += caption[i];
  }
  return spoken;
}

std::string ScoreNews(std::string_view team, std::string_view contest_title, std::int32_t score) {
  return std::string(team) + ", " + std::string(contest_title) + ": " + toolkit::IntToStr(score);
}

std::string CommitNews(std::string_view team, std::int32_t total) {
  return std::string(team) + ", общее число баллов: " + toolkit::IntToStr(total) +
         "; конкурс закрыт";
}

std::string LeadersNews(std::span<const std::string> leaders) {
  return Listed(leaders.size() == 1 ? "Лидер" : "Лидеры", leaders);
}

std::string StartNews(std::span<const std::string> teams) {
  return Listed("Викторина началась", teams);
}

}  // namespace ui
