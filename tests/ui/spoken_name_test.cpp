// A team's name as screen readers are told it, in the controls' names and in the news: the
// panel caption as it reads, cut after 80 characters and never inside one, however long the
// name that was typed or pasted.
#include <gtest/gtest.h>

#include <QWidget>
#include <ostream>
#include <string>

#include "news_heard.h"
#include "ui/accessible_text.h"
#include "window_fixture.h"

#include "toolkit/qt/testing.h"

namespace {

// Reserving first means one allocation, even for 10,000,000 two-byte "Ж", which is 20,000,000
// bytes.
std::string Repeat(const std::string& piece, std::size_t times) {
  std::string all;
  all.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i) {
    all += piece;
  }
  return all;
}

// caption goes into ui::SpokenTeamName and spoken is the exact result expected; name names the
// instance.
struct NameCase {
  const char* name;
  std::string caption;
  std::string spoken;
};

void PrintTo(const NameCase& c, std::ostream* out) {
  *out << c.name;
}

class SpokenTeamName : public testing::TestWithParam<NameCase> {};

// The results are compared as byte strings, so a cut inside a multi-byte character would fail the
// match.
TEST_P(SpokenTeamName, IsTheCaptionAsItReadsCutAfterEightyCharacters) {
  EXPECT_EQ(ui::SpokenTeamName(GetParam().caption), GetParam().spoken);
}

const std::string kSmile = "\xF0\x9F\x98\x80";  // U+1F600, four bytes in UTF-8

// Lengths count characters, not bytes. 79 "a" plus the smile make 80, so all four bytes stay;
// after 80 "a" the smile is the 81st and none of it stays. "&" marks are dropped before counting.
INSTANTIATE_TEST_SUITE_P(
    Names, SpokenTeamName,
    testing::Values(
        NameCase{"Short", "Совы", "Совы"}, NameCase{"Empty", "", ""},
        NameCase{"ShortcutMarkDropped", "Ш&Ц", "ШЦ"},
        NameCase{"DoubleAmpersandIsOne", "Ш&&Ц", "Ш&Ц"},
        NameCase{"EightyKept", Repeat("Ж", 80), Repeat("Ж", 80)},
        NameCase{"EightyOneCut", Repeat("Ж", 81), Repeat("Ж", 80)},
        NameCase{"TenMillionCharacters", std::string(10'000'000, 'x'), std::string(80, 'x')},
        NameCase{"TenMillionTwoByteCharacters", Repeat("Ж", 10'000'000), Repeat("Ж", 80)},
        NameCase{"FourByteCharacterLastKeptWhole", std::string(79, 'a') + kSmile + "bcd",
                 std::string(79, 'a') + kSmile},
        NameCase{"FourByteCharacterPastTheEndLeftOutWhole", std::string(80, 'a') + kSmile + kSmile,
                 std::string(80, 'a')},
        NameCase{"ShortcutMarksDoNotCount", Repeat("&Ж", 100), Repeat("Ж", 80)},
        NameCase{"MarkAtTheCutLeavesNoHalf", std::string(80, 'a') + "&Ж", std::string(80, 'a')}),
    [](const auto& info) { return std::string(info.param.name); });

using testing_support::NewsHeard;
using testing_support::WindowTest;

class HugeName : public WindowTest {};

// Far more than any caption can show, and past the 32,767 characters of a plain line edit.
TEST_F(HugeName, GivesNamesAndNewsOfItsFirstEightyCharactersAndTheWholeCaption) {
  // Made before the actions so it collects their announcements; its destructor puts the previous
  // sink back.
  NewsHeard news;
  const std::string huge = Repeat("Ж", 50'000);
  const std::string spoken = Repeat("Ж", 80);
  // The caption keeps all 50,000 characters, while the accessible names and the news get only the
  // first 80. The start news lists this team second.
  Edit("edt2").SetText(huge);
  Form().btn1Click();
  EXPECT_EQ(Box("GroupBox2").Caption(), huge);
  auto accessible_name = [this](const std::string& control) {
    return WidgetOf(Control(control))->accessibleName().toStdString();
  };
  EXPECT_EQ(accessible_name("Button212"), spoken + ", 1. Кто быстрее, +5 балл");
  EXPECT_EQ(accessible_name("Button24"), spoken + ", 4. Дешифратор, Ok");
  EXPECT_EQ(accessible_name("Edit20"), spoken + ", Общее число баллов");
  EXPECT_EQ(news.Last(), "Викторина началась: Название 1 команды, " + spoken +
                             ", Название 3 команды, Название 4 команды");
  // Each later click is checked through news.Last(), which holds only the newest announcement.
  Form().Button212Click();
  EXPECT_EQ(news.Last(), spoken + ", 1. Кто быстрее: 5");
  Form().Button21Click();
  EXPECT_EQ(news.Last(), spoken + ", общее число баллов: 5; конкурс закрыт");
  Form().btn9Click();
  EXPECT_EQ(news.Last(), "Лидер: " + spoken);
}

}  // namespace
