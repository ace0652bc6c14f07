// A small program on the toolkit's application object, for the application tests, which start
// it with an environment and a command line of their choosing. It makes two forms, logs one
// warning through Qt and, once the event loop runs, writes what it sees to the file named by
// PROBE_REPORT (one fact a line) and closes its main window.
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QProxyStyle>
#include <QStyle>
#include <QTextStream>
#include <QTimer>
#include <QWidget>
#include <fstream>
#include <string>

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
  qWarning("the probe's own warning");
  toolkit::TForm* first = nullptr;
  toolkit::TForm* second = nullptr;
  Application.CreateForm(first);
  Application.CreateForm(second);
  first->SetCaption("Первая");
  second->SetCaption("Вторая");
  QTimer::singleShot(0, WidgetOf(*first), [first, second] {
    Report(*first, *second);
    first->Close();
  });
  return Application.Run();
}
