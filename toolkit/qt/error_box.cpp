#include "toolkit/error_box.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QMetaObject>

#include "toolkit/qt/convert.h"

namespace toolkit {

namespace {

std::function<void(const std::string&)>& Sink() {
  static std::function<void(const std::string&)> sink;
  return sink;
}

void ShowMessageBox(const std::string& message) {
  QMessageBox::critical(nullptr, QCoreApplication::applicationName(), internal::ToQString(message));
}

}  // namespace

void ShowErrorBox(const std::string& message) {
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr) {
    return;  // no event loop to show it from
  }
  // Queued, so that the code that failed goes on at once and the box comes from the loop.
  QMetaObject::invokeMethod(
      app,
      [message] {
        if (Sink()) {
          Sink()(message);
        } else {
          ShowMessageBox(message);
        }
      },
      Qt::QueuedConnection);
}

std::function<void(const std::string&)> SetErrorBoxSink(
    std::function<void(const std::string&)> sink) {
  std::function<void(const std::string&)> previous = std::move(Sink());
  Sink() = std::move(sink);
  return previous;
}

}  // namespace toolkit
