// Team and contest numbers, 1 to 4 each.
//
// A number is checked where it is made, so a sheet indexed by these types can never read or
// write outside its arrays. A literal out of range fails to compile; a number made at run time
// out of range stops the program with a message, since it can only come from a programming error.
#pragma once

#include <cstddef>

namespace scoring {

[[noreturn]] void NumberOutOfRange(const char* what, int value);

template <typename Tag>
class Number1To4 {
 public:
  static constexpr int kFirst = 1;
  static constexpr int kLast = 4;

  constexpr explicit Number1To4(int value) : value_(value) {
    if (value < kFirst || value > kLast) {
      NumberOutOfRange(Tag::kWhat, value);
    }
  }

  constexpr int Value() const { return value_; }
  constexpr std::size_t Index() const { return static_cast<std::size_t>(value_ - kFirst); }
  friend constexpr bool operator==(Number1To4, Number1To4) = default;

 private:
  int value_;
};

struct TeamTag {
  static constexpr const char* kWhat = "team";
};
struct ContestTag {
  static constexpr const char* kWhat = "contest";
};

using TTeam = Number1To4<TeamTag>;
using TContest = Number1To4<ContestTag>;

inline constexpr int kTeamCount = 4;
inline constexpr int kContestCount = 4;

}  // namespace scoring
