#include "toolkit/application.h"

#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "toolkit/qt/look.h"
#include "toolkit/qt/platform_theme.h"
#include "toolkit/shared/base_name.h"
#include "toolkit/shared/platform.h"

namespace toolkit {

namespace {

std::string program_name;
// Qt keeps argc and argv for the application's lifetime: only the program's own name.
int qt_argc = 1;
char* qt_argv[2] = {nullptr, nullptr};
// Deleted by Run, never by a static destructor: the platform plugins end the program with
// exit() when the display is gone, and a QApplication destroyed there under live windows
// crashed.
QApplication* qt_application = nullptr;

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
  program_name = internal::BaseName(argc > 0 ? argv[0] : nullptr);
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

namespace internal {

int RunEventLoop() {
  static const bool ending_registered = std::atexit(EndFormsAtExit) == 0;
  static_cast<void>(ending_registered);
  return QApplication::exec();
}

void EndEventLoop() {
  delete qt_application;
  qt_application = nullptr;
}

}  // namespace internal

}  // namespace toolkit
