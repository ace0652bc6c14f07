// Beeps as often as its argument says, half a second apart, through the toolkit's real sound,
// then gives the sound a moment to play and ends. For the sound-server test.
#include <QApplication>
#include <QTimer>
#include <cstdlib>

#include "toolkit/sound.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int beeps = argc > 1 ? std::atoi(argv[1]) : 1;
  int done = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, &app, [&] {
    if (done == beeps) {
      QCoreApplication::quit();
      return;
    }
    toolkit::Beep();
    ++done;
  });
  timer.start(500);
  return QCoreApplication::exec();
}
