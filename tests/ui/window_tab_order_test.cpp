// Tab walks the panels team 1, 3, 4, 2, each by its own order, then the side panel; labels take
// no focus and disabled controls are skipped.
#include <string>
#include <vector>

#include "window_fixture.h"

namespace {

using testing_support::WindowTest;

// A panel's tab stops, its team digit written as T: the contest rows' fields and scoring
// buttons, then the total, then the four "Ok".
std::vector<std::string> PanelStops(char team) {
  std::vector<std::string> stops = {"EditT1",    "ButtonT11", "ButtonT12", "EditT2",    "ButtonT21",
                                    "ButtonT22", "EditT3",    "ButtonT31", "ButtonT32", "EditT4",
                                    "ButtonT41", "ButtonT42", "ButtonT43", "EditT0",    "ButtonT1",
                                    "ButtonT2",  "ButtonT3",  "ButtonT4"};
  for (std::string& stop : stops) {
    stop[stop.find('T', 1)] = team;
  }
  return stops;
}

std::vector<std::string> Concat(std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (auto& part : parts) {
    all.insert(all.end(), part.begin(), part.end());
  }
  return all;
}

class TabOrder : public WindowTest {
 protected:
  // Presses Tab once per expected stop and gives where the focus went each time.
  std::vector<std::string> Walk(std::size_t presses) {
    std::vector<std::string> seen;
    for (std::size_t i = 0; i < presses; ++i) {
      PressTab();
      seen.push_back(FocusedName());
    }
    return seen;
  }
};

TEST_F(TabOrder, GoesRoundTheWholeWindowFromStart) {
  const std::vector<std::string> side_after_start = {"btn2", "btn3", "btn4", "btn5",
                                                     "btn6", "btn7", "btn9"};
  const std::vector<std::string> side_before_start = {"edt1", "edt2", "edt3", "edt4", "btn1"};
  const std::vector<std::string> expected =
      Concat({side_after_start, PanelStops('1'), PanelStops('3'), PanelStops('4'), PanelStops('2'),
              side_before_start});
  ASSERT_EQ(FocusedName(), "btn1");
  EXPECT_EQ(Walk(expected.size()), expected);
}

TEST_F(TabOrder, SkipsTheControlsOfACommittedContest) {
  Form().Button32Click();  // team 3, contest 2
  Button("Button14").SetFocus();
  const std::vector<std::string> expected = {"Edit31",    "Button311", "Button312", "Edit33",
                                             "Button331", "Button332", "Edit34",    "Button341",
                                             "Button342", "Button343", "Edit30",    "Button31",
                                             "Button33",  "Button34",  "Edit41"};
  EXPECT_EQ(Walk(expected.size()), expected);
}

TEST_F(TabOrder, StartsAgainAtTheFirstStopOnceTheFocusedOkIsGone) {
  ClickOn("Button23");
  ASSERT_EQ(FocusedName(), "");
  PressTab();
  EXPECT_EQ(FocusedName(), "Edit11");
}

}  // namespace
