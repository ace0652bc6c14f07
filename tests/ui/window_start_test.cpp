// "Начать": the name fields become the panel captions exactly as typed and the scores start
// again from 0; nothing on screen besides the captions changes.
#include <string>

#include "toolkit/testing/driver.h"
#include "window_fixture.h"

namespace {

using testing_support::WindowTest;

class Start : public WindowTest {};

TEST_F(Start, WithUntouchedNameFieldsGivesTheDefaultNames) {
  ClickOn("btn1");
  EXPECT_EQ(Box("GroupBox1").Caption(), "Название 1 команды");
  EXPECT_EQ(Box("GroupBox2").Caption(), "Название 2 команды");
  EXPECT_EQ(Box("GroupBox3").Caption(), "Название 3 команды");
  EXPECT_EQ(Box("GroupBox4").Caption(), "Название 4 команды");
}

TEST_F(Start, AfterPlayCountsFromZeroAndLeavesTextsAndLocksAlone) {
  Form().Button112Click();  // team 1 contest 1: 5, committed
  Form().Button11Click();
  Form().Button132Click();  // team 1 contest 3: 1, open
  Form().Button443Click();  // team 4 contest 4: 15, open

  TypeInto("edt1", "Ш&Ц");
  TypeInto("edt2", "");
  TypeInto("edt3", "  Команда с очень длинным названием, 42  ");
  // Past the 32,767 characters that a line edit holds by default.
  const std::string long_name(40000, 'x');
  Edit("edt4").SetText(long_name);
  ClickOn("btn1");

  EXPECT_EQ(Box("GroupBox1").Caption(), "Ш&Ц");
  EXPECT_EQ(Box("GroupBox2").Caption(), "");
  EXPECT_EQ(Box("GroupBox3").Caption(), "  Команда с очень длинным названием, 42  ");
  EXPECT_EQ(Box("GroupBox4").Caption(), long_name);
  // The fields keep the texts they showed and the committed contest stays locked.
  EXPECT_EQ(Edit("Edit10").Text(), "5");
  EXPECT_EQ(Edit("Edit11").Text(), "5");
  EXPECT_EQ(Edit("Edit13").Text(), "1");
  EXPECT_EQ(Edit("Edit44").Text(), "15");
  for (const char* name : {"Button11", "Edit11", "Button111", "Button112"}) {
    EXPECT_FALSE(Control(name).Enabled()) << name;
  }
  // The next presses count from 0, scores and totals alike.
  Form().Button132Click();
  EXPECT_EQ(Edit("Edit13").Text(), "1");
  Form().Button13Click();
  EXPECT_EQ(Edit("Edit10").Text(), "1");
  Form().Button442Click();
  EXPECT_EQ(Edit("Edit44").Text(), "5");
}

TEST_F(Start, NamesThePanelsControlsForScreenReadersAfterTheTeam) {
  auto accessible_name = [this](const std::string& control) {
    return toolkit::driver::AccessibleName(Control(control));
  };
  EXPECT_EQ(accessible_name("Button212"), "Команда №2, 1. Кто быстрее, +5 балл");
  EXPECT_EQ(accessible_name("Edit43"), "Команда №4, 3. Конкурс капитанов");
  EXPECT_EQ(accessible_name("Edit30"), "Команда №3, Общее число баллов");
  EXPECT_EQ(accessible_name("btn2"), "30 секунд, Старт");
  EXPECT_EQ(accessible_name("btn7"), "10 минут, стоп");
  TypeInto("edt2", "Ш&Ц");
  Form().btn1Click();
  EXPECT_EQ(accessible_name("Button212"), "ШЦ, 1. Кто быстрее, +5 балл");
  EXPECT_EQ(accessible_name("Button24"), "ШЦ, 4. Дешифратор, Ok");
}

}  // namespace
