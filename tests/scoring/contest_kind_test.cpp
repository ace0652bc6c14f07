/*
 * Checks the title and buttons that ContestKind gives for each of the four contests. It compares
 * the captions and score deltas in left-to-right order against a table kept in the test.
 */
#include "scoring/contest_kind.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace scoring {
namespace {

struct ExpectedButton {
  std::string caption;
  int delta;
};

struct ExpectedContest {
  int number;
  std::string title;
  std::vector<ExpectedButton> buttons;
};

TEST(ContestKind, EachContestHasItsTitleAndButtonsLeftToRight) {
  const std::vector<ExpectedContest> expected = {
      {1, "1. Кто быстрее", {{"-1 балл", -1}, {"+5 балл", 5}}},
      {2, "2. Кто разбил окно?", {{"Нет", 0}, {"Да", 10}}},
      {3, "3. Конкурс капитанов", {{"-1 балл", -1}, {"+1 балл", 1}}},
      {4, "4. Дешифратор", {{"Нет", 0}, {"+5", 5}, {"+15", 15}}},
  };
  for (const auto& want : expected) {
    SCOPED_TRACE("contest " + std::to_string(want.number));
    const TContestKind& kind = ContestKind(TContest(want.number));
    EXPECT_EQ(kind.title, want.title);
    // If the button count is wrong, this ASSERT ends the whole test, so the contests after it go
    // unchecked.
    ASSERT_EQ(kind.buttons.size(), want.buttons.size());
    for (std::size_t k = 0; k < want.buttons.size(); ++k) {
      EXPECT_EQ(kind.buttons[k].caption, want.buttons[k].caption) << "button " << k + 1;
      EXPECT_EQ(kind.buttons[k].delta, want.buttons[k].delta) << "button " << k + 1;
    }
  }
}

}  // namespace
}  // namespace scoring
