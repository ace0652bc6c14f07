// The window as it opens: its controls' places, sizes, captions, fonts and colours, and the
// start state.
#include <string>
#include <vector>

#include "toolkit/color.h"
#include "toolkit/testing/driver.h"
#include "window_fixture.h"

namespace {

using testing_support::WindowTest;
using toolkit::TColor;
namespace driver = toolkit::driver;

// One control's expected rectangle, in its parent's coordinates, as both the toolkit's properties
// and the driver's on-screen measure must report it.
struct PlacedControl {
  std::string name;
  std::string parent;  // "" for the window
  int left, top, width, height;
};

// An empty subclass that only names the suite; each test still gets a fresh form from
// WindowTest::SetUp.
class WindowLayout : public WindowTest {};

TEST_F(WindowLayout, SampleOfEveryKindOfRowStandsWhereTheLayoutPutsIt) {
  // Rows sample each kind of control in several panels and on the side panel. For example, "lbl5"
  // spans x 184 to 364 and "Edit30" starts at 368, leaving a 4-pixel gap in the same row.
  const std::vector<PlacedControl> sample = {
      {"GroupBox1", "", 8, 8, 425, 337},
      {"GroupBox2", "", 448, 8, 425, 337},
      {"GroupBox3", "", 8, 352, 425, 337},
      {"GroupBox4", "", 448, 352, 425, 337},
      {"Label10", "GroupBox1", 184, 32, 180, 20},
      {"lbl5", "GroupBox3", 184, 32, 180, 20},
      {"Edit30", "GroupBox3", 368, 32, 49, 45},
      {"lbl6", "GroupBox4", 48, 56, 150, 24},
      {"lbl12", "GroupBox2", 48, 128, 198, 24},
      {"lbl3", "GroupBox3", 48, 200, 213, 24},
      {"Label14", "GroupBox1", 48, 272, 151, 24},
      {"Edit22", "GroupBox2", 280, 144, 41, 37},
      {"Edit44", "GroupBox4", 280, 288, 41, 37},
      {"Button212", "GroupBox2", 192, 88, 57, 25},
      {"Button331", "GroupBox3", 120, 232, 57, 25},
      {"Button141", "GroupBox1", 48, 304, 57, 25},
      {"Button443", "GroupBox4", 192, 304, 57, 25},
      {"Button12", "GroupBox1", 336, 160, 33, 25},
      {"Button44", "GroupBox4", 336, 304, 33, 25},
      {"edt1", "", 888, 40, 117, 21},
      {"edt4", "", 888, 136, 117, 21},
      {"btn1", "", 896, 168, 101, 25},
      {"lbl16", "", 904, 224, 84, 20},
      {"lbl21", "", 934, 248, 21, 20},
      {"lbl26", "", 1001, 376, 11, 20},
      {"lbl33", "", 990, 496, 21, 20},
      {"lbl17", "", 885, 270, 3, 10},
      {"lbl36", "", 1005, 520, 3, 10},
      {"lbl19", "", 885, 275, 3, 5},
      {"lbl29", "", 885, 400, 3, 5},
      {"lbl35", "", 885, 525, 3, 5},
      {"btn3", "", 885, 408, 92, 25},
      {"btn7", "", 984, 536, 25, 25},
      {"btn9", "", 888, 632, 113, 33},
  };
  for (const PlacedControl& want : sample) {
    SCOPED_TRACE(want.name);
    // Control fails and throws on a missing name, so a renamed control ends the test instead of
    // being passed over.
    toolkit::TControl& control = Control(want.name);
    // The window maps to "" by comparing addresses; any other parent is read through Parent(), so
    // every sampled control needs a non-null parent.
    const std::string parent = control.Parent() == &Form() ? "" : control.Parent()->Name();
    EXPECT_EQ(parent, want.parent);
    EXPECT_EQ(control.Left(), want.left);
    EXPECT_EQ(control.Top(), want.top);
    EXPECT_EQ(control.Width(), want.width);
    EXPECT_EQ(control.Height(), want.height);
    // On screen, measured from the parent's outer corner: the window's client area, or the
    // panel's frame, not the strip below its caption.
    EXPECT_EQ(driver::ShownPlace(control),
              (driver::Rect{want.left, want.top, want.width, want.height}));
  }
}

TEST_F(WindowLayout, WindowHasItsCaptionColourAndRoomForTheWholeLayout) {
  // The caption is checked both as the form's property and as the title the driver reports on
  // screen.
  EXPECT_EQ(Form().Caption(), "Логико-алгоритмическая викторина");
  EXPECT_EQ(Form().Color(), toolkit::Rgb(192, 220, 192));
  EXPECT_EQ(driver::ShownTitle(Form()), "Логико-алгоритмическая викторина");
  // The "S" buttons reach x = 1009 and the lower panels y = 689. Where the screen has no room
  // for the window's 1022 x 736 (Qt's offscreen platform has 800 x 800), it fills the screen's
  // free area instead.
  const driver::Rect free_area = driver::ScreenFreeArea(Form());
  // The frame is the window's outer rectangle, and the visible area is its client area; the two
  // checks below test different ones.
  const driver::Rect frame = driver::Frame(Form());
  const driver::Rect client = driver::VisibleArea(Form());
  EXPECT_TRUE(free_area.Contains(frame))
      << "the window is all on its screen: " << ::testing::PrintToString(frame) << " in "
      << ::testing::PrintToString(free_area);
  // On an 800 x 800 offscreen screen, free_area.width is 800, below 1022, so the frame must be
  // exactly 800 wide. On a wider screen, the client area must instead reach 1009.
  if (free_area.width >= 1022) {
    EXPECT_GE(client.width, 1009);
  } else {
    EXPECT_EQ(frame.width, free_area.width);
  }
  if (free_area.height >= 736) {
    EXPECT_GE(client.height, 689);
  } else {
    EXPECT_EQ(frame.height, free_area.height);
  }
  // The window opens with the focus on "Начать".
  EXPECT_EQ(FocusedName(), "btn1");
}

// name describes a kind of control in the panel test but is the control's own name in the
// side-panel test; ExpectFont never reads it and traces the control's name instead.
struct FontCase {
  std::string name;
  int height;
  bool bold;
  TColor color;
};

void ExpectFont(const toolkit::TControl& control, const FontCase& want) {
  SCOPED_TRACE(control.Name());
  const toolkit::TFont& font = control.Font();
  // Every control must use the same face; only height, boldness and colour vary from case to case.
  EXPECT_EQ(font.name, "MS Sans Serif");
  EXPECT_EQ(font.height, want.height);
  EXPECT_EQ(font.bold, want.bold);
  EXPECT_EQ(font.color, want.color);
}

TEST_F(WindowLayout, EveryPanelControlHasTheFontOfItsKind) {
  const FontCase panel{"panel caption", 24, true, toolkit::clMaroon};
  const FontCase total{"total field", 32, true, toolkit::clNavy};
  const FontCase scoring{"scoring button", 11, false, toolkit::clRed};
  const FontCase ok{"Ok", 16, false, toolkit::clRed};
  // Names are built from digits: team t, contest c, button k. For t = 2 and c = 4, this gives
  // "Edit24", "Button24" and "Button241" to "Button243".
  for (int t = 1; t <= 4; ++t) {
    const std::string team = std::to_string(t);
    ExpectFont(Box("GroupBox" + team), panel);
    ExpectFont(Edit("Edit" + team + "0"), total);
    for (int c = 1; c <= 4; ++c) {
      const std::string tc = team + std::to_string(c);
      ExpectFont(Edit("Edit" + tc), panel);  // the contest fields take the panel font
      ExpectFont(Button("Button" + tc), ok);
      // Contest 4 has three scoring buttons and the others have two, so each panel has 2 + 2 + 2 +
      // 3 = 9.
      for (int k = 1; k <= (c == 4 ? 3 : 2); ++k) {
        ExpectFont(Button("Button" + tc + std::to_string(k)), scoring);
      }
    }
  }
  const FontCase title{"contest title", 19, true, toolkit::clBlue};
  for (const char* name :
       {"Label11", "Label14", "lbl11", "lbl14", "lbl1", "lbl4", "lbl6", "lbl9"}) {
    ExpectFont(Label(name), title);
  }
  const FontCase total_caption{"total caption", 16, true, toolkit::clMaroon};
  // Each panel's total caption, one per team.
  for (const char* name : {"Label10", "lbl15", "lbl5", "lbl10"}) {
    ExpectFont(Label(name), total_caption);
  }
}

TEST_F(WindowLayout, SidePanelControlsHaveTheirFonts) {
  const std::vector<FontCase> cases = {
      {"edt2", 11, false, toolkit::clWindowText},  // name field
      {"btn1", 11, false, toolkit::clWindowText},  // "Начать"
      {"btn4", 11, false, toolkit::clWindowText},  // "Старт"
      {"btn6", 11, false, toolkit::clWindowText},  // "S"
      {"lbl16", 16, true, toolkit::clNavy},        // gauge title
      {"lbl25", 16, true, toolkit::clNavy},        // scale number
      {"btn9", 16, true, toolkit::clWindowText},   // "Результат"
  };
  for (const FontCase& want : cases) {
    ExpectFont(Control(want.name), want);
  }
  // The window's own font is 11 and not bold, the same as the plain side-panel controls above.
  EXPECT_EQ(Form().Font().height, 11);
  EXPECT_FALSE(Form().Font().bold);
}

TEST_F(WindowLayout, PanelsAreMoneyGreenBarsAndMarkersMaroonLabelsShowTheirParent) {
  for (const char* box : {"GroupBox1", "GroupBox2", "GroupBox3", "GroupBox4"}) {
    // The panels share the window's colour.
    EXPECT_EQ(Box(box).Color(), toolkit::Rgb(192, 220, 192)) << box;
  }
  for (const char* bar :
       {"lbl17", "lbl18", "lbl19", "lbl27", "lbl28", "lbl29", "lbl34", "lbl36", "lbl35"}) {
    EXPECT_EQ(Label(bar).Color(), toolkit::Rgb(128, 0, 0)) << bar;
    EXPECT_EQ(Label(bar).Caption(), "") << bar;
  }
  for (const char* label : {"Label10", "lbl1", "lbl9", "lbl16", "lbl20", "lbl33"}) {
    // These labels have no colour of their own and show whatever colour their parent has.
    EXPECT_FALSE(Label(label).HasOwnColor()) << label;
  }
}

// Each panel is the same template under its team's names; the labels' names are irregular.
TEST_F(WindowLayout, EveryPanelHoldsTheSameRowsUnderItsTeamsNames) {
  // digit is the team's digit inside control names, and box is its panel's name.
  struct Team {
    int digit;
    std::string box;
    std::vector<std::string> labels;  // total caption, then the four contest titles
  };
  const std::vector<Team> teams = {
      {1, "GroupBox1", {"Label10", "Label11", "Label12", "Label13", "Label14"}},
      {2, "GroupBox2", {"lbl15", "lbl11", "lbl12", "lbl13", "lbl14"}},
      {3, "GroupBox3", {"lbl5", "lbl1", "lbl2", "lbl3", "lbl4"}},
      {4, "GroupBox4", {"lbl10", "lbl6", "lbl7", "lbl8", "lbl9"}},
  };
  // titles[i] is the caption of each team's labels[i].
  const std::vector<std::string> titles = {"Общее число баллов", "1. Кто быстрее",
                                           "2. Кто разбил окно?", "3. Конкурс капитанов",
                                           "4. Дешифратор"};
  // buttons[c - 1][k] is the caption of "Button" + team + contest + (k + 1).
  const std::vector<std::vector<std::string>> buttons = {
      {"-1 балл", "+5 балл"}, {"Нет", "Да"}, {"-1 балл", "+1 балл"}, {"Нет", "+5", "+15"}};
  for (const Team& team : teams) {
    SCOPED_TRACE(team.box);
    const std::string t = std::to_string(team.digit);
    EXPECT_EQ(Box(team.box).Caption(), "Команда №" + t);
    // 5 labels, 5 fields (the total and four contests), 4 "Ok" buttons and 9 scoring buttons make
    // 23.
    EXPECT_EQ(Box(team.box).Children().size(), 23u);
    for (std::size_t i = 0; i < team.labels.size(); ++i) {
      EXPECT_EQ(Label(team.labels[i]).Caption(), titles[i]);
      EXPECT_EQ(Label(team.labels[i]).Parent(), &Box(team.box));
    }
    EXPECT_EQ(Edit("Edit" + t + "0").Parent(), &Box(team.box));
    for (int c = 1; c <= 4; ++c) {
      const std::string tc = t + std::to_string(c);
      EXPECT_EQ(Edit("Edit" + tc).Parent(), &Box(team.box));
      EXPECT_EQ(Button("Button" + tc).Caption(), "Ok");
      const auto& captions = buttons[static_cast<std::size_t>(c - 1)];
      for (std::size_t k = 0; k < captions.size(); ++k) {
        const std::string name = "Button" + tc + std::to_string(k + 1);
        EXPECT_EQ(Button(name).Caption(), captions[k]) << name;
        EXPECT_EQ(Button(name).Parent(), &Box(team.box)) << name;
      }
      // The next number past the last caption must not exist. For team 1, contest 1, this is
      // "Button113".
      EXPECT_EQ(Form().FindControl("Button" + tc + std::to_string(captions.size() + 1)), nullptr);
    }
  }
}

TEST_F(WindowLayout, OpensWithEmptyScoresDefaultNamesAndEverythingEnabled) {
  // The four panels and the side panel's 33 controls, nothing more.
  EXPECT_EQ(Form().Children().size(), 4u + 33u);
  for (int t = 1; t <= 4; ++t) {
    // c = 0 is the team's total field, and 1 to 4 are its contest fields.
    for (int c = 0; c <= 4; ++c) {
      const std::string field = "Edit" + std::to_string(t) + std::to_string(c);
      EXPECT_EQ(Edit(field).Text(), "") << field;
      EXPECT_TRUE(Edit(field).Enabled()) << field;
    }
  }
  EXPECT_EQ(Edit("edt1").Text(), "Название 1 команды");
  EXPECT_EQ(Edit("edt2").Text(), "Название 2 команды");
  EXPECT_EQ(Edit("edt3").Text(), "Название 3 команды");
  EXPECT_EQ(Edit("edt4").Text(), "Название 4 команды");
  EXPECT_EQ(Button("btn1").Caption(), "Начать");
  EXPECT_EQ(Button("btn9").Caption(), "Результат");
  for (const char* start : {"btn2", "btn3", "btn4"}) {
    EXPECT_EQ(Button(start).Caption(), "Старт");
  }
  for (const char* stop : {"btn5", "btn6", "btn7"}) {
    EXPECT_EQ(Button(stop).Caption(), "S");
  }
  for (const char* timer : {"tmr1", "tmr2", "tmr3", "tmr4", "tmr5", "tmr6"}) {
    // Timers are reached through the form by name, not through Control; all six start stopped.
    EXPECT_FALSE(Form().Timer(timer).Enabled()) << timer;
  }
}

// On a projector a caption cut short is a wrong word: every label's and button's text must fit
// its box in the font the window really shows it in.
TEST_F(WindowLayout, EveryCaptionFitsItsBox) {
  // A depth-first walk with an explicit stack, starting at the window. Entries that are not
  // containers are popped and skipped, and every child is pushed so nested panels are walked too.
  std::vector<const toolkit::TControl*> pending = {&Form()};
  int checked = 0;
  while (!pending.empty()) {
    const auto* container = dynamic_cast<const toolkit::TWinControl*>(pending.back());
    pending.pop_back();
    if (container == nullptr) {
      continue;
    }
    for (const auto& child : container->Children()) {
      pending.push_back(child.get());
      std::string text;
      // The room is the width actually shown on screen, not the toolkit's Width property.
      int room = driver::ShownPlace(*child).width;
      if (auto* label = dynamic_cast<const toolkit::TLabel*>(child.get())) {
        text = label->Caption();
      } else if (auto* button = dynamic_cast<const toolkit::TButton*>(child.get())) {
        text = button->Caption();
        room -= 4;  // the button's frame on either side
      }
      // Fields and caption-less bars leave text empty and are neither measured nor counted.
      if (text.empty()) {
        continue;
      }
      ++checked;
      // TextWidth measures in the font the control is shown in, so a font that differs from the
      // one declared is caught.
      EXPECT_LE(driver::TextWidth(*child, text), room) << child->Name() << " " << text;
    }
  }
  // 4 panels of 5 labels and 13 buttons, and the side panel's 12 labels and 8 buttons.
  EXPECT_EQ(checked, 4 * (5 + 13) + 12 + 8);
}

}  // namespace
