// A small program on the toolkit's application object, for the application tests, which start
// it with an environment and a command line of their choosing. It makes two forms and, once
// the event loop runs, writes what it sees to the file named by PROBE_REPORT (one fact a line)
// and closes its main window. With PROBE_EXHAUST it runs out of memory in its event handler
// instead, under an address-space limit it sets itself: "new" through an allocation of its
// own, "image" through an image Qt cannot make.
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
#include <fstream>
#include <string>
#include <vector>

#include "toolkit/application.h"
#include "toolkit/form.h"
#include "toolkit/qt/testing.h"

namespace {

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

int main(int argc, char** argv) {
  using toolkit::Application;
  Application.Initialize(argc, argv);
  qWarning("a warning that must not reach the terminal");
  toolkit::TForm* first = nullptr;
  toolkit::TForm* second = nullptr;
  Application.CreateForm(first);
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
