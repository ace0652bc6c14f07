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

#include <QApplication>
#include <QFont>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  const bool with_field = argc > 1 && std::strcmp(argv[1], "--field") == 0;

  QWidget window;
  window.setWindowTitle(QStringLiteral("baseline"));
  // With no window manager the outer size is the client size.
  window.move(5, 2);
  window.resize(1022, 736);

  int score = 0;
  if (with_field) {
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
  window.show();
  return QApplication::exec();
}
