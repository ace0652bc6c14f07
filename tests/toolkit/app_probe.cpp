// A small program on the toolkit's application object, for the application tests, which start
// it with an environment and a command line of their choosing. It makes two forms and, once
// the event loop runs, writes what it sees to the file named by PROBE_REPORT (one fact a line)
// and closes its main window.
#include <QApplication>
#include <QFile>
#include <QProxyStyle>
#include <QStyle>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

#include "toolkit/application.h"
#include "toolkit/form.h"

namespace {

// The style in force; the toolkit's own is a proxy over another.
QString StyleName() {
  const QStyle* style = QApplication::style();
  if (const auto* proxy = qobject_cast<const QProxyStyle*>(style)) {
    style = proxy->baseStyle();
  }
  return style->name();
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
      << "first_visible=" << first.Widget()->isVisible() << "\n"
      << "second_visible=" << second.Widget()->isVisible() << "\n"
      << "title=" << first.Widget()->windowTitle() << "\n";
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
  QTimer::singleShot(0, first->Widget(), [first, second] {
    Report(*first, *second);
    first->Close();
  });
  return Application.Run();
}
