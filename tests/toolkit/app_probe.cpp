// A small program on the toolkit's application object, for the application tests, which start
// it with an environment and a command line of their choosing. It makes two forms and, once
// the event loop runs, writes what it sees to the file named by PROBE_REPORT (one fact a line)
// and closes its main window. With PROBE_EXHAUST it runs out of memory in its event handler
// instead, under an address-space limit it sets itself: "new" through an allocation of its
// own, "image" through an image Qt cannot make.
//
// With PROBE_ULIMIT_V (in KiB, as `ulimit -v` takes it) it starts under that address-space limit.
// PROBE_CRASH makes it fault while it starts: "forms" on the main thread while it makes its
// forms, "thread" on a thread of its own then. PROBE_FCINIT stands in for fontconfig's FcInit,
// which the toolkit calls while it starts: "crash" faults in it, "stall" waits there for a lock
// that it holds itself, as fontconfig does when an allocation fails under a limit.
#include <dlfcn.h>
#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sys/resource.h>

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QProxyStyle>
#include <QStyle>
#include <QTextStream>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "toolkit/application.h"
#include "toolkit/form.h"
#include "toolkit/qt/testing.h"

namespace {

bool Asked(const char* variable, const char* value) {
  return qEnvironmentVariable(variable) == QLatin1String(value);
}

// A fault the kernel raises, as a null pointer's would be.
void Crash() {
  static int* volatile nowhere = nullptr;
  *nowhere = 1;
}

// Waits for ever on a lock that this thread holds itself.
void Stall() {
  pthread_mutexattr_t kind;
  pthread_mutexattr_init(&kind);
  pthread_mutexattr_settype(&kind, PTHREAD_MUTEX_NORMAL);
  static pthread_mutex_t lock;
  pthread_mutex_init(&lock, &kind);
  pthread_mutex_lock(&lock);
  pthread_mutex_lock(&lock);
}

void StartUnderLimit() {
  if (qEnvironmentVariableIsSet("PROBE_CRASH") || qEnvironmentVariableIsSet("PROBE_FCINIT")) {
    const rlimit no_core{0, 0};  // a crash that a test asks for leaves nothing behind
    setrlimit(RLIMIT_CORE, &no_core);
  }
  const QByteArray kilobytes = qgetenv("PROBE_ULIMIT_V");
  if (!kilobytes.isEmpty()) {
    const rlim_t size = std::strtoull(kilobytes.constData(), nullptr, 10) * 1024;
    const rlimit limit{size, size};
    setrlimit(RLIMIT_AS, &limit);
  }
}

// The style in force; the toolkit's own is a proxy over another.
QString StyleName() {
  const QStyle* style = QApplication::style();
  if (const auto* proxy = qobject_cast<const QProxyStyle*>(style)) {
    style = proxy->baseStyle();
  }
  return style->name();
}

// The theme plugin libraries mapped into the process.
QString ThemePlugins() {
  QStringList found;
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    const auto at = line.find("/platformthemes/");
    if (at != std::string::npos && !found.contains(QString::fromStdString(line.substr(at)))) {
      found << QString::fromStdString(line.substr(at));
    }
  }
  return found.join(' ');
}

// Leaves the process little more address space than it has now, so that a large allocation
// fails whatever the machine's memory.
void LimitAddressSpace() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmSize:", 0) == 0) {
      const rlim_t size = std::stoull(line.substr(7)) * 1024 + (64 << 20);
      const rlimit limit{size, size};
      setrlimit(RLIMIT_AS, &limit);
    }
  }
}

void Exhaust(const QString& how) {
  LimitAddressSpace();
  if (how == QStringLiteral("new")) {
    std::vector<char> big(size_t{1} << 32);
    big.back() = 1;
  } else {
    QImage small(1, 1, QImage::Format_ARGB32);
    small.fill(Qt::white);
    const QImage big = small.scaled(20000, 20000);
    qInfo("%d", big.width());
  }
}

void Report(const toolkit::TForm& first, const toolkit::TForm& second) {
  QFile file(qEnvironmentVariable("PROBE_REPORT"));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
    return;
  }
  QTextStream out(&file);
  out << "arguments=" << QCoreApplication::arguments().join(' ') << "\n"
      << "application_name=" << QCoreApplication::applicationName() << "\n"
      << "platform=" << QGuiApplication::platformName() << "\n"
      << "style=" << StyleName() << "\n"
      << "layout=" << (QGuiApplication::isRightToLeft() ? "rtl" : "ltr") << "\n"
      << "first_visible=" << WidgetOf(first)->isVisible() << "\n"
      << "second_visible=" << WidgetOf(second)->isVisible() << "\n"
      << "title=" << WidgetOf(first)->windowTitle() << "\n"
      << "theme_plugins=" << ThemePlugins() << "\n"
      << "icon_theme=" << QIcon::themeName() << "\n";
}

}  // namespace

extern "C" FcBool FcInit() {
  if (Asked("PROBE_FCINIT", "crash")) {
    Crash();
  } else if (Asked("PROBE_FCINIT", "stall")) {
    Stall();
  }
  using Init = FcBool (*)();
  return reinterpret_cast<Init>(dlsym(RTLD_NEXT, "FcInit"))();
}

int main(int argc, char** argv) {
  using toolkit::Application;
  StartUnderLimit();
  Application.Initialize(argc, argv);
  qWarning("a warning that must not reach the terminal");
  toolkit::TForm* first = nullptr;
  toolkit::TForm* second = nullptr;
  Application.CreateForm(first);
  if (Asked("PROBE_CRASH", "forms")) {
    Crash();
  } else if (Asked("PROBE_CRASH", "thread")) {
    std::thread(Crash).join();
  }
  Application.CreateForm(second);
  first->SetCaption("Первая");
  second->SetCaption("Вторая");
  QTimer::singleShot(0, WidgetOf(*first), [first, second] {
    if (qEnvironmentVariableIsSet("PROBE_EXHAUST")) {
      Exhaust(qEnvironmentVariable("PROBE_EXHAUST"));
    }
    Report(*first, *second);
    first->Close();
  });
  return Application.Run();
}
