#include "toolkit/application.h"

#include <QApplication>
#include <string>
#include <system_error>
#include <thread>

#include "toolkit/qt/ending.h"
#include "toolkit/qt/first_frame.h"
#include "toolkit/qt/font_setup.h"
#include "toolkit/qt/look.h"
#include "toolkit/qt/memory_limit.h"
#include "toolkit/qt/native_control.h"
#include "toolkit/qt/platform_theme.h"
#include "toolkit/qt/qt_messages.h"
#include "toolkit/qt/start_up_faults.h"
#include "toolkit/qt/x11_connection_watch.h"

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

// Once the main window's first frame is painted.
void EndStartUp() {
  internal::EndStartUpGuard();
  internal::RestoreStandardError();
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
  internal::SetProgramName(program_name);
  // Before the font set-up's own handler, which hands other threads' faults on to this one.
  internal::GuardStartUp();
  internal::EndUncaughtOutOfMemory();
  internal::InstallQtMessageHandler();
  // Qt's own event dispatcher waits with nanosecond time-outs; the GLib one rounds each wait
  // to whole milliseconds, which makes every gauge tick a millisecond or more late.
  if (!qEnvironmentVariableIsSet("QT_NO_GLIB")) {
    qputenv("QT_NO_GLIB", "1");
  }
  internal::ChooseBuiltInPlatformTheme();
  // The platform plugins' libraries, and fontconfig while it reads its configuration, write
  // their own complaints straight to standard error; the program's one line says what failed
  // instead.
  internal::SilenceStandardError();
  // Reading fontconfig's configuration is the largest single piece of start-up and needs
  // nothing of Qt's, so it runs on the second core while Qt connects to the display. FcInit
  // takes no lock: a second caller before the first is done would read it all again, so the
  // set-up is awaited before anything measures or draws text. Without a thread to spare it
  // is read here, after the platform.
  std::thread font_setup;
  try {
    font_setup = std::thread(internal::SetUpFonts);
  } catch (const std::system_error&) {
  }
  internal::BeginPlatformStart();
  qt_application = new QApplication(qt_argc, qt_argv);
  internal::EndPlatformStart();
  internal::WatchX11Connection();
  if (font_setup.joinable()) {
    internal::AwaitFontSetup(font_setup);
  } else {
    internal::SetUpFonts();
  }
  // Under a memory limit libpng writes there too, when the window's icon, decoded while the
  // forms are made, finds no memory: the line stays alone there until the start is over.
  if (!internal::AddressSpaceLimit()) {
    internal::RestoreStandardError();
  }
  internal::EnsureProgramLook();
}

int TApplication::Run() {
  int code = 0;
  if (!forms_.empty() && qt_application != nullptr) {
    forms_.front()->Show();
    internal::AfterFirstFrame(*internal::WidgetOf(*forms_.front()), EndStartUp);
    code = QApplication::exec();
  }
  EndStartUp();
  internal::StopWatchingX11Connection();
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
