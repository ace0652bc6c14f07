// The benchmarks' baseline: an empty Qt Widgets window of the scoreboard's outer size and place,
// made and shown with nothing but Qt, so that each figure of the program is read against what
// Qt itself costs on the same machine in the same run.
//
// It takes the program's base style, Fusion, by name (Qt would pick it on a bare X server too,
// but not on every desktop), and keeps Qt's default palette and font: an empty window draws no
// text, so it never loads a font.
//
// With --field it also holds one push button and one line edit at the places of team 1's
// "+5 балл" and of its contest field, and each click adds 5 to the number the edit shows: the
// baseline of the click-to-screen figure, the same road of a click through plain Qt.
//
// With --gauge it also holds a start button at the place of gauge 3's "Старт" and a 3 x 5
// marker on gauge 3's row, which a click sets moving as gauge 3's does, 4 pixels every 20 s
// until a 10-minute limit puts it back, without a beep: what plain Qt costs for that work.
// With --still as well, its steps come on time but move nothing: what the wake-ups alone cost.

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QStyleFactory>
#include <QTimer>
#include <QWidget>
#include <cstring>

namespace {

bool HasOption(int argc, char** argv, const char* option) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], option) == 0) {
      return true;
    }
  }
  return false;
}

void AddField(QWidget& window, int& score) {
  // Team 1's panel stands at (8, 8); the button and the field at (192, 88) and (280, 72) in it.
  auto* button = new QPushButton(QStringLiteral("+5 балл"), &window);
  button->setGeometry(8 + 192, 8 + 88, 57, 25);
  QFont small = button->font();
  small.setPixelSize(11);
  button->setFont(small);
  auto* field = new QLineEdit(&window);
  field->setGeometry(8 + 280, 8 + 72, 41, 37);
  QFont large = field->font();
  large.setPixelSize(24);
  large.setBold(true);
  field->setFont(large);
  // setText leaves the cursor after the text, so a number too long for the field shows its
  // end, whose last digit changes with every click.
  QObject::connect(button, &QPushButton::clicked, field, [field, &score] {
    score += 5;
    field->setText(QString::number(score));
  });
}

void AddGauge(QWidget& window, bool still) {
  constexpr int kRest = 885;
  auto* start = new QPushButton(QStringLiteral("Старт"), &window);
  start->setGeometry(885, 536, 92, 25);
  auto* marker = new QLabel(&window);
  marker->setGeometry(kRest, 525, 3, 5);
  QPalette palette = marker->palette();
  palette.setColor(QPalette::Window, QColor(128, 0, 0));
  marker->setPalette(palette);
  marker->setAutoFillBackground(true);
  auto* step = new QTimer(&window);
  step->setInterval(20000);
  auto* limit = new QTimer(&window);
  limit->setInterval(600000);
  QObject::connect(step, &QTimer::timeout, marker, [marker, still] {
    if (!still) {
      marker->move(marker->x() + 4, 525);
    }
  });
  QObject::connect(limit, &QTimer::timeout, marker, [marker, step, limit] {
    step->stop();
    limit->stop();
    marker->move(kRest, 525);
  });
  QObject::connect(start, &QPushButton::clicked, step, [step, limit] {
    if (!step->isActive()) {
      step->start();
      limit->start();
    }
  });
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

  QWidget window;
  window.setWindowTitle(QStringLiteral("baseline"));
  // With no window manager the outer size is the client size.
  window.move(5, 2);
  window.resize(1022, 736);

  int score = 0;
  if (HasOption(argc, argv, "--field")) {
    AddField(window, score);
  }
  if (HasOption(argc, argv, "--gauge")) {
    AddGauge(window, HasOption(argc, argv, "--still"));
  }
  window.show();
  return QApplication::exec();
}
