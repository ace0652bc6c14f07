#include "toolkit/qt/first_frame.h"

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <QWindow>
#include <utility>

#include "toolkit/shared/platform.h"

namespace toolkit::internal {
namespace {

// Lives on the window until its first expose, which is let through to the window as it came.
class ExposeWatch : public QObject {
 public:
  ExposeWatch(QWindow& window, std::function<void()> task)
      : QObject(&window), window_(window), task_(std::move(task)) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::Expose && window_.isExposed() && task_) {
      window_.removeEventFilter(this);
      // Posted now, it runs after this expose, and so after the paint that answers it.
      PostToEventLoop(std::move(task_));
      task_ = nullptr;
      deleteLater();
    }
    return false;
  }

 private:
  QWindow& window_;
  std::function<void()> task_;
};

}  // namespace

void AfterFirstFrame(QWidget& window, std::function<void()> task) {
  QWindow* native = window.windowHandle();
  if (native == nullptr || native->isExposed()) {
    PostToEventLoop(std::move(task));
    return;
  }
  new ExposeWatch(*native, std::move(task));
}

}  // namespace toolkit::internal
