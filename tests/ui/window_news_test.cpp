// What a screen reader is told after each press of the team panels, "Начать" and
// "Результат": one short news per press, while the focus stays where it was and nothing on the
// screen changes for it.
#include <QAccessible>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <set>
#include <string>
#include <vector>

#include "news_heard.h"
#include "toolkit/announcement.h"
#include "toolkit/qt/testing.h"
#include "toolkit/testing/hooks.h"
#include "window_fixture.h"

namespace {

using testing_support::NewsHeard;
using testing_support::WindowTest;
using Handler = void (ui::TForm1::*)();

class News : public WindowTest {
 protected:
  void NameTeams() {
    TypeInto("edt1", "Совы");
    TypeInto("edt2", "Ежи");
    TypeInto("edt3", "Лисы");
    TypeInto("edt4", "Волки");
    Form().btn1Click();
    news.Clear();
  }
  // Calls the handler the given number of times and gives the news it told, one per call.
  std::vector<std::string> Press(Handler handler, int times = 1) {
    news.Clear();
    for (int i = 0; i < times; ++i) {
      (Form().*handler)();
    }
    return news.All();
  }

  NewsHeard news;
};

TEST_F(News, AScoringPressTellsTheTeamTheContestAndTheNewScore) {
  NameTeams();
  struct Case {
    Handler handler;
    int times;
    std::vector<std::string> told;
  };
  const Case cases[] = {
      {&ui::TForm1::Button112Click, 2, {"Совы, 1. Кто быстрее: 5", "Совы, 1. Кто быстрее: 10"}},
      {&ui::TForm1::Button131Click,
       2,
       {"Совы, 3. Конкурс капитанов: -1", "Совы, 3. Конкурс капитанов: -2"}},
      {&ui::TForm1::Button221Click, 1, {"Ежи, 2. Кто разбил окно?: 0"}},
      {&ui::TForm1::Button322Click, 1, {"Лисы, 2. Кто разбил окно?: 10"}},
      {&ui::TForm1::Button443Click, 1, {"Волки, 4. Дешифратор: 15"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Press(c.handler, c.times), c.told);
  }
}

TEST_F(News, SpaceOnAScoringButtonTellsTheScoreAndLeavesTheFocusThere) {
  NameTeams();
  Button("Button212").SetFocus();
  QTest::keyClick(WidgetOf(Form())->windowHandle(), Qt::Key_Space);
  EXPECT_EQ(news.All(), std::vector<std::string>{"Ежи, 1. Кто быстрее: 5"});
  EXPECT_EQ(FocusedName(), "Button212");
}

TEST_F(News, OkTellsTheNewTotalAndThatTheContestIsClosed) {
  NameTeams();
  Press(&ui::TForm1::Button143Click, 2);
  Press(&ui::TForm1::Button142Click);
  EXPECT_EQ(Press(&ui::TForm1::Button14Click),
            std::vector<std::string>{"Совы, общее число баллов: 35; конкурс закрыт"});
  Press(&ui::TForm1::Button132Click, 2);
  EXPECT_EQ(Press(&ui::TForm1::Button13Click),
            std::vector<std::string>{"Совы, общее число баллов: 37; конкурс закрыт"});
  EXPECT_EQ(Press(&ui::TForm1::Button41Click),
            std::vector<std::string>{"Волки, общее число баллов: 0; конкурс закрыт"});
}

TEST_F(News, ResultTellsTheLeaders) {
  NameTeams();
  EXPECT_EQ(Press(&ui::TForm1::btn9Click),
            std::vector<std::string>{"Лидеры: Совы, Ежи, Лисы, Волки"});
  Press(&ui::TForm1::Button122Click);  // 10 each for Совы and Ежи
  Press(&ui::TForm1::Button12Click);
  Press(&ui::TForm1::Button222Click);
  Press(&ui::TForm1::Button22Click);
  EXPECT_EQ(Press(&ui::TForm1::btn9Click), std::vector<std::string>{"Лидеры: Совы, Ежи"});
  Press(&ui::TForm1::Button232Click);
  Press(&ui::TForm1::Button23Click);
  EXPECT_EQ(Press(&ui::TForm1::btn9Click), std::vector<std::string>{"Лидер: Ежи"});
}

TEST_F(News, StartTellsThatTheQuizHasStartedWithTheFourNames) {
  EXPECT_EQ(Press(&ui::TForm1::btn1Click),
            std::vector<std::string>{"Викторина началась: Название 1 команды, Название 2 команды, "
                                     "Название 3 команды, Название 4 команды"});
  TypeInto("edt1", "Совы");
  TypeInto("edt2", "Ш&Ц");
  TypeInto("edt3", "Лисы");
  TypeInto("edt4", "Волки");
  EXPECT_EQ(Press(&ui::TForm1::btn1Click),
            std::vector<std::string>{"Викторина началась: Совы, ШЦ, Лисы, Волки"});
}

// A screen reader takes events in turn: news told after the 76 renames that "Начать" causes
// would wait behind all of them, so it is told while the controls still have their old names.
TEST_F(News, StartIsToldBeforeThePanelsControlsTakeTheNewNames) {
  TypeInto("edt1", "Совы");
  std::vector<std::string> names_when_told;
  const auto previous = toolkit::SetAnnouncementSink([&](const std::string&) {
    for (const char* control : {"GroupBox1", "Edit10", "Button112", "Button14"}) {
      names_when_told.push_back(QAccessible::queryAccessibleInterface(WidgetOf(Control(control)))
                                    ->text(QAccessible::Name)
                                    .toStdString());
    }
  });
  Form().btn1Click();
  toolkit::SetAnnouncementSink(previous);
  EXPECT_EQ(names_when_told,
            (std::vector<std::string>{"Команда №1", "Команда №1, Общее число баллов",
                                      "Команда №1, 1. Кто быстрее, +5 балл",
                                      "Команда №1, 4. Дешифратор, Ok"}));
  EXPECT_EQ(WidgetOf(Control("Button112"))->accessibleName().toStdString(),
            "Совы, 1. Кто быстрее, +5 балл");
}

// Without a collector the news goes to screen readers. Where Qt has an announcement event it
// leaves nothing behind; elsewhere a status bar that is never shown holds notifications, and the
// latest news are their names (Orca speaks a notification that shows up).
class NewsForScreenReaders : public WindowTest {};

// Whether an object a screen reader can see (one not marked invisible) carries one of the texts.
bool ShowsAny(QAccessibleInterface* object, const std::set<std::string>& texts) {
  if (!object->state().invisible && texts.contains(object->text(QAccessible::Name).toStdString())) {
    return true;
  }
  for (int i = 0; i < object->childCount(); ++i) {
    if (QAccessibleInterface* child = object->child(i);
        child != nullptr && ShowsAny(child, texts)) {
      return true;
    }
  }
  return false;
}

TEST_F(NewsForScreenReaders, ChangeNoPixelNorTheFocusAndShowInNoVisibleObject) {
  QWidget* window = WidgetOf(Form());
  Button("Button212").SetFocus();
  const QImage before = window->grab().toImage();
  const std::set<std::string> told = {"первая", "вторая", "третья", "четвёртая", "пятая"};
  for (const std::string& text : told) {
    toolkit::Announce(Form(), text);
  }
  EXPECT_FALSE(ShowsAny(QAccessible::queryAccessibleInterface(window), told));
  EXPECT_EQ(FocusedName(), "Button212");
  EXPECT_EQ(window->grab().toImage(), before);
}

QAccessibleInterface* ChildWithRole(QAccessibleInterface* parent, QAccessible::Role role) {
  for (int i = 0; i < parent->childCount(); ++i) {
    if (QAccessibleInterface* child = parent->child(i); child->role() == role) {
      return child;
    }
  }
  return nullptr;
}

TEST_F(NewsForScreenReaders, AreNotificationsInAHiddenStatusBarThatChangeNoPixel) {
  if (QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)) {
    GTEST_SKIP() << "Qt " << qVersion() << " tells news with its announcement event";
  }
  QWidget* window = WidgetOf(Form());
  const QImage before = window->grab().toImage();
  for (const char* text : {"первая", "вторая", "третья", "четвёртая", "пятая"}) {
    toolkit::Announce(Form(), text);
  }
  QAccessibleInterface* bar =
      ChildWithRole(QAccessible::queryAccessibleInterface(window), QAccessible::StatusBar);
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->state().invisible);
  std::set<std::string> names;
  for (int i = 0; i < bar->childCount(); ++i) {
    QAccessibleInterface* notification = bar->child(i);
    EXPECT_EQ(notification->role(), QAccessible::Notification);
    EXPECT_TRUE(notification->state().invisible);
    names.insert(notification->text(QAccessible::Name).toStdString());
  }
  // The last four stay readable for a screen reader that reads a name late.
  EXPECT_EQ(names, (std::set<std::string>{"вторая", "третья", "четвёртая", "пятая"}));
  EXPECT_EQ(FocusedName(), "btn1");
  EXPECT_EQ(window->grab().toImage(), before);
}

}  // namespace
