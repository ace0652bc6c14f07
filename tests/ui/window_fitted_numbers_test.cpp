// A number the window writes into a contest or total field shows whole, in a smaller font if it
// must; what the host types is left in the field's own font.
#include <string>

#include "toolkit/testing/driver.h"
#include "window_fixture.h"

namespace {

using testing_support::WindowTest;
namespace driver = toolkit::driver;

class FittedNumbers : public WindowTest {
 protected:
  void ExpectShownWhole(const std::string& name, const std::string& text,
                        const driver::ShownFont& before) {
    SCOPED_TRACE(name + " showing " + text);
    const toolkit::TEdit& edit = Edit(name);
    ASSERT_EQ(edit.Text(), text);
    EXPECT_LE(driver::TextWidth(edit, text), driver::TextRoom(edit));
    const driver::ShownFont shown = driver::FontOf(edit);
    EXPECT_EQ(shown.family, before.family);
    EXPECT_EQ(shown.bold, before.bold);
    EXPECT_LE(shown.pixel_size, before.pixel_size);
    const driver::Rect place = driver::ShownPlace(edit);
    EXPECT_EQ(place.width, edit.Width());
    EXPECT_EQ(place.height, edit.Height());
  }
};

TEST_F(FittedNumbers, WideContestScoreAndTotalShowWhole) {
  const driver::ShownFont contest_font = driver::FontOf(Edit("Edit13"));
  const driver::ShownFont total_font = driver::FontOf(Edit("Edit10"));
  for (int i = 0; i < 15; ++i) {
    Form().Button131Click();
  }
  ExpectShownWhole("Edit13", "-15", contest_font);
  // 8 x 15 + 5 = 125 in two contests.
  for (int i = 0; i < 8; ++i) {
    Form().Button143Click();
  }
  ExpectShownWhole("Edit14", "120", contest_font);
  Form().Button14Click();
  Form().Button112Click();
  Form().Button11Click();
  ExpectShownWhole("Edit10", "125", total_font);
  // At the layout's size "125" in the total's 32 px bold would not fit: it did shrink.
  EXPECT_LT(driver::FontOf(Edit("Edit10")).pixel_size, total_font.pixel_size);
}

TEST_F(FittedNumbers, TextTypedByHandKeepsTheFieldsFont) {
  const driver::ShownFont before = driver::FontOf(Edit("Edit22"));
  TypeInto("Edit22", "1234567");
  EXPECT_EQ(Edit("Edit22").Text(), "1234567");
  EXPECT_EQ(driver::FontOf(Edit("Edit22")), before);
}

}  // namespace
