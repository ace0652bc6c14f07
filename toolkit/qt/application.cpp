#include "toolkit/application.h"

#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "toolkit/qt/look.h"
#include "toolkit/qt/platform_theme.h"

namespace toolkit {

TApplication Application;

namespace {

std::string program_name;
// Qt keeps argc and argv for the application's lifetime: only the program's own name.
int qt_argc = 1;
char* qt_argv[2] = {nullptr, nullptr};
// Deleted by Run, never by a static destructor: the platform plugins end the program with
// exit() when the display is gone, and a QApplication destroyed there under live windows
// crashed.
QApplication* qt_application = nullptr;

std::string BaseName(const char* path) {
  const std::string full = path != nullptr ? path : "";
  const auto slash = full.rfind('/');
  return slash == std::string::npos ? full : full.substr(slash + 1);
}

// Whether there is a display for Qt to try: one named, or a platform asked for. What goes
// wrong with it from there is Qt's to say.
bool DisplayNamed() {
  return !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// Qt's X11 platform ends the program with exit() from inside the event loop when its display
// is gone. Registered as the loop starts, this runs before the static destructors of what was
// made until then, Application's among them: the forms go while Qt's own objects are still
// there (after them, hiding a window crashed). After a normal Run there are none left.
void EndFormsAtExit() {
  Application.Terminate();
}

}  // namespace

void TApplication::Initialize(int argc, char** argv) {
  program_name = BaseName(argc > 0 ? argv[0] : nullptr);
  if (!DisplayNamed()) {
    // Started from a text console or over ssh without X forwarding: Qt's own report of this
    // is a dozen lines about plugins.
    std::fprintf(stderr, "%s: нет доступного дисплея: не задан ни DISPLAY, ни WAYLAND_DISPLAY\n",
                 program_name.c_str());
    std::exit(1);
  }
  qt_argv[0] = program_name.data();
  internal::ChooseBuiltInPlatformTheme();
  // Reading fontconfig's configuration and font list is the largest single piece of start-up
  // and needs nothing of Qt's: it runs on the second core while Qt connects to the display
  // (some 7 % of the time to the map). FcInit takes no lock, so it is awaited before
  // anything of Qt's asks for a font.
  std::thread font_setup([] { FcInit(); });
  qt_application = new QApplication(qt_argc, qt_argv);
  font_setup.join();
  internal::EnsureProgramLook();
}

int TApplication::Run() {
  int code = 0;
  if (!forms_.empty() && qt_application != nullptr) {
    forms_.front()->Show();
    static const bool ending_registered = std::atexit(EndFormsAtExit) == 0;
    static_cast<void>(ending_registered);
    code = QApplication::exec();
  }
  Terminate();
  delete qt_application;
  qt_application = nullptr;
  return code;
}

void TApplication::Terminate() {
  // The forms' widgets must go while the QApplication still exists.
  while (!forms_.empty()) {
    forms_.pop_back();
  }
}

}  // namespace toolkit
