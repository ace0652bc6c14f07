// The benchmarks' plain window: the scoreboard's window as a developer would first write it in
// Qt Widgets, with nothing of the program. Every control stands at the program's place with the
// program's font and colours (typed here from the window's layout description, not taken from
// ui/): four QGroupBox team panels of 23 controls each and the side panel, as QLabel, QLineEdit
// and QPushButton children placed with setGeometry, colours through palettes. No tricks: no
// deferred work and no drawing of its own; no handlers either, since it stands beside the
// program only in the start-up and memory figures.
//
// It takes the program's base style, Fusion, by name, as the empty baseline does.

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QStyleFactory>
#include <QWidget>

namespace {

enum class Kind { kLabel, kEdit, kButton, kBar };

struct Font {
  int pixels;
  bool bold;
  QColor color;
};

const QColor kMoneyGreen(192, 220, 192);
const QColor kMaroon(128, 0, 0);
const QColor kNavy(0, 0, 128);
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kWindowText(0, 0, 0);

const Font kWindowFont{11, false, kWindowText};
const Font kPanelFont{24, true, kMaroon};
const Font kTotalCaption{16, true, kMaroon};
const Font kTotalField{32, true, kNavy};
const Font kContestTitle{19, true, kBlue};
const Font kScoring{11, false, kRed};
const Font kOk{16, false, kRed};
const Font kGaugeLabel{16, true, kNavy};
const Font kResult{16, true, kWindowText};

struct Control {
  Kind kind;
  int x, y, w, h;
  const char* text;
  const Font* font;
};

// One team panel, relative to the panel.
const Control kTeamPanel[] = {
    {Kind::kLabel, 184, 32, 180, 20, "Общее число баллов", &kTotalCaption},
    {Kind::kEdit, 368, 32, 49, 45, "", &kTotalField},
    {Kind::kLabel, 48, 56, 150, 24, "1. Кто быстрее", &kContestTitle},
    {Kind::kEdit, 280, 72, 41, 37, "", &kPanelFont},
    {Kind::kButton, 120, 88, 57, 25, "-1 балл", &kScoring},
    {Kind::kButton, 192, 88, 57, 25, "+5 балл", &kScoring},
    {Kind::kButton, 336, 88, 33, 25, "Ok", &kOk},
    {Kind::kLabel, 48, 128, 198, 24, "2. Кто разбил окно?", &kContestTitle},
    {Kind::kEdit, 280, 144, 41, 37, "", &kPanelFont},
    {Kind::kButton, 120, 160, 57, 25, "Нет", &kScoring},
    {Kind::kButton, 192, 160, 57, 25, "Да", &kScoring},
    {Kind::kButton, 336, 160, 33, 25, "Ok", &kOk},
    {Kind::kLabel, 48, 200, 213, 24, "3. Конкурс капитанов", &kContestTitle},
    {Kind::kEdit, 280, 216, 41, 37, "", &kPanelFont},
    {Kind::kButton, 120, 232, 57, 25, "-1 балл", &kScoring},
    {Kind::kButton, 192, 232, 57, 25, "+1 балл", &kScoring},
    {Kind::kButton, 336, 232, 33, 25, "Ok", &kOk},
    {Kind::kLabel, 48, 272, 151, 24, "4. Дешифратор", &kContestTitle},
    {Kind::kEdit, 280, 288, 41, 37, "", &kPanelFont},
    {Kind::kButton, 48, 304, 57, 25, "Нет", &kScoring},
    {Kind::kButton, 120, 304, 57, 25, "+5", &kScoring},
    {Kind::kButton, 192, 304, 57, 25, "+15", &kScoring},
    {Kind::kButton, 336, 304, 33, 25, "Ok", &kOk},
};

struct Panel {
  int x, y;
  const char* caption;
};

const Panel kPanels[] = {
    {8, 8, "Команда №1"}, {448, 8, "Команда №2"}, {8, 352, "Команда №3"}, {448, 352, "Команда №4"}};

// The side panel, relative to the window. Bars and markers are maroon rectangles.
const Control kSidePanel[] = {
    {Kind::kEdit, 888, 40, 117, 21, "Название 1 команды", &kWindowFont},
    {Kind::kEdit, 888, 72, 117, 21, "Название 2 команды", &kWindowFont},
    {Kind::kEdit, 888, 104, 117, 21, "Название 3 команды", &kWindowFont},
    {Kind::kEdit, 888, 136, 117, 21, "Название 4 команды", &kWindowFont},
    {Kind::kButton, 896, 168, 101, 25, "Начать", &kWindowFont},
    {Kind::kLabel, 904, 224, 84, 20, "30 секунд", &kGaugeLabel},
    {Kind::kLabel, 884, 248, 11, 20, "0", &kGaugeLabel},
    {Kind::kLabel, 934, 248, 21, 20, "15", &kGaugeLabel},
    {Kind::kLabel, 990, 248, 21, 20, "30", &kGaugeLabel},
    {Kind::kBar, 885, 270, 3, 10, "", nullptr},
    {Kind::kBar, 1005, 270, 3, 10, "", nullptr},
    {Kind::kBar, 885, 275, 3, 5, "", nullptr},
    {Kind::kButton, 885, 288, 92, 25, "Старт", &kWindowFont},
    {Kind::kButton, 984, 288, 25, 25, "S", &kWindowFont},
    {Kind::kLabel, 912, 352, 66, 20, "5 минут", &kGaugeLabel},
    {Kind::kLabel, 884, 376, 11, 20, "0", &kGaugeLabel},
    {Kind::kLabel, 950, 376, 11, 20, "3", &kGaugeLabel},
    {Kind::kLabel, 1001, 376, 11, 20, "5", &kGaugeLabel},
    {Kind::kBar, 885, 395, 3, 10, "", nullptr},
    {Kind::kBar, 1005, 395, 3, 10, "", nullptr},
    {Kind::kBar, 885, 400, 3, 5, "", nullptr},
    {Kind::kButton, 885, 408, 92, 25, "Старт", &kWindowFont},
    {Kind::kButton, 984, 408, 25, 25, "S", &kWindowFont},
    {Kind::kLabel, 912, 472, 76, 20, "10 минут", &kGaugeLabel},
    {Kind::kLabel, 884, 496, 11, 20, "0", &kGaugeLabel},
    {Kind::kLabel, 942, 496, 11, 20, "5", &kGaugeLabel},
    {Kind::kLabel, 990, 496, 21, 20, "10", &kGaugeLabel},
    {Kind::kBar, 885, 520, 3, 10, "", nullptr},
    {Kind::kBar, 1005, 520, 3, 10, "", nullptr},
    {Kind::kBar, 885, 525, 3, 5, "", nullptr},
    {Kind::kButton, 885, 536, 92, 25, "Старт", &kWindowFont},
    {Kind::kButton, 984, 536, 25, 25, "S", &kWindowFont},
    {Kind::kButton, 888, 632, 113, 33, "Результат", &kResult},
};

QFont ToQFont(const Font& font) {
  // The program's families for the layout's font, which Linux lacks.
  QFont qfont;
  qfont.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Noto Sans"),
                     QStringLiteral("Arimo"), QStringLiteral("Arial")});
  qfont.setPixelSize(font.pixels);
  qfont.setBold(font.bold);
  return qfont;
}

void SetColor(QWidget& widget, QPalette::ColorRole role, const QColor& color) {
  QPalette palette = widget.palette();
  palette.setColor(role, color);
  widget.setPalette(palette);
}

QWidget* Make(const Control& c, QWidget& parent) {
  QWidget* widget = nullptr;
  const QString text = QString::fromUtf8(c.text);
  switch (c.kind) {
    case Kind::kLabel:
      widget = new QLabel(text, &parent);
      SetColor(*widget, QPalette::WindowText, c.font->color);
      break;
    case Kind::kEdit:
      widget = new QLineEdit(text, &parent);
      SetColor(*widget, QPalette::Text, c.font->color);
      break;
    case Kind::kButton:
      widget = new QPushButton(text, &parent);
      SetColor(*widget, QPalette::ButtonText, c.font->color);
      break;
    case Kind::kBar:
      widget = new QLabel(&parent);
      SetColor(*widget, QPalette::Window, kMaroon);
      widget->setAutoFillBackground(true);
      break;
  }
  if (c.font != nullptr) {
    widget->setFont(ToQFont(*c.font));
  }
  widget->setGeometry(c.x, c.y, c.w, c.h);
  return widget;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

  QWidget window;
  window.setWindowTitle(QStringLiteral("Логико-алгоритмическая викторина"));
  window.setFont(ToQFont(kWindowFont));
  SetColor(window, QPalette::Window, kMoneyGreen);
  window.setAutoFillBackground(true);
  // With no window manager the outer size is the client size.
  window.move(5, 2);
  window.resize(1022, 736);

  for (const Panel& p : kPanels) {
    auto* panel = new QGroupBox(QString::fromUtf8(p.caption), &window);
    panel->setGeometry(p.x, p.y, 425, 337);
    panel->setFont(ToQFont(kPanelFont));
    SetColor(*panel, QPalette::WindowText, kMaroon);
    for (const Control& c : kTeamPanel) {
      Make(c, *panel);
    }
  }
  for (const Control& c : kSidePanel) {
    Make(c, window);
  }
  window.show();
  return QApplication::exec();
}
