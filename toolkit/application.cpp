#include "toolkit/application.h"

#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "toolkit/internal/look.h"

namespace toolkit {

TApplication Application;

namespace {

std::string program_name;
// Qt keeps argc and argv for the application's lifetime: only the program's own name.
int qt_argc = 1;
char* qt_argv[2] = {nullptr, nullptr};
std::unique_ptr<QApplication> qt_application;
bool starting_platform = false;

void ReportNoDisplayAndExit() {
  std::fprintf(stderr, "%s: нет доступного дисплея (DISPLAY или WAYLAND_DISPLAY)\n",
               program_name.c_str());
  std::fflush(stderr);
  _exit(1);
}

// Qt's warnings are not the program's business: it writes nothing in normal use. Without a
// display Qt's platform plugin gives up with a fatal message and a core dump; the program
// says so in one line instead.
void HandleQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type != QtFatalMsg) {
    return;
  }
  if (starting_platform) {
    ReportNoDisplayAndExit();
  }
  std::fprintf(stderr, "%s: %s\n", program_name.c_str(), message.toLocal8Bit().constData());
  std::fflush(stderr);
  std::abort();
}

std::string BaseName(const char* path) {
  const std::string full = path != nullptr ? path : "";
  const auto slash = full.rfind('/');
  return slash == std::string::npos ? full : full.substr(slash + 1);
}

}  // namespace

void TApplication::Initialize(int argc, char** argv) {
  program_name = BaseName(argc > 0 ? argv[0] : nullptr);
  qt_argv[0] = program_name.data();
  qInstallMessageHandler(HandleQtMessage);
  // Qt's own event dispatcher waits with nanosecond time-outs; the GLib one rounds each wait
  // to whole milliseconds, which makes every gauge tick a millisecond or more late.
  if (!qEnvironmentVariableIsSet("QT_NO_GLIB")) {
    qputenv("QT_NO_GLIB", "1");
  }
  // Reading fontconfig's configuration is the largest single piece of start-up and needs
  // nothing of Qt's, so it runs on the second core while Qt connects to the display. FcInit
  // takes no lock: a second caller before the first is done would read it all again, so the
  // set-up is awaited before anything measures or draws text.
  std::thread font_setup([] { FcInit(); });
  starting_platform = true;
  qt_application = std::make_unique<QApplication>(qt_argc, qt_argv);
  starting_platform = false;
  font_setup.join();
  internal::EnsureProgramLook();
}

int TApplication::Run() {
  int code = 0;
  if (!forms_.empty() && qt_application) {
    forms_.front()->Show();
    code = QApplication::exec();
  }
  Terminate();
  qt_application.reset();
  return code;
}

void TApplication::Terminate() {
  // The forms' widgets must go while the QApplication still exists.
  while (!forms_.empty()) {
    forms_.pop_back();
  }
}

}  // namespace toolkit
