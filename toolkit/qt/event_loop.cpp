/*
 * Queues tasks onto the Qt event loop through the application object, dropping them when no
 * application exists, and shows a critical message box at once.
 */
#include <QCoreApplication>
#include <QMessageBox>
#include <QMetaObject>

#include "toolkit/qt/convert.h"
#include "toolkit/shared/platform.h"

namespace toolkit::internal {

void PostToEventLoop(std::function<void()> task) {
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr) {
    return;  // no event loop to run it from
  }
  QMetaObject::invokeMethod(app, std::move(task), Qt::QueuedConnection);
}

void ShowErrorBoxNow(const std::string& message) {
  QMessageBox::critical(nullptr, QCoreApplication::applicationName(), ToQString(message));
}

}  // namespace toolkit::internal
