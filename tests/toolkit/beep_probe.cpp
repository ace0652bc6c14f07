// Beeps through the toolkit's real sound, for the sound-server test. With a number, as often as
// it says, half a second apart, then gives the sound a moment to play and ends. With "-", once
// for each line it reads, when it reads it, and ends a second after its input ends: the test
// then decides when each beep is asked for.
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdlib>
#include <cstring>

#include "toolkit/sound.h"

namespace {

void BeepOnEachLine(QApplication& app) {
  auto* input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &app);
  QObject::connect(input, &QSocketNotifier::activated, &app, [input] {
    char buffer[256];
    const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
    if (got <= 0) {
      input->setEnabled(false);
      QTimer::singleShot(1000, input, [] { QCoreApplication::quit(); });
      return;
    }
    for (ssize_t i = 0; i < got; ++i) {
      if (buffer[i] == '\n') {
        toolkit::Beep();
      }
    }
  });
}

void BeepEveryHalfSecond(QApplication& app, int beeps) {
  auto* timer = new QTimer(&app);
  QObject::connect(timer, &QTimer::timeout, &app, [beeps, done = 0]() mutable {
    if (done == beeps) {
      QCoreApplication::quit();
      return;
    }
    toolkit::Beep();
    ++done;
  });
  timer->start(500);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc > 1 && std::strcmp(argv[1], "-") == 0) {
    BeepOnEachLine(app);
  } else {
    BeepEveryHalfSecond(app, argc > 1 ? std::atoi(argv[1]) : 1);
  }
  return QCoreApplication::exec();
}
