#include "toolkit/qt/announcement_bar.h"

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMetaObject>

namespace toolkit::internal {

namespace {

class Notification : public QWidget {
 public:
  using QWidget::QWidget;
};

QAccessibleInterface* AccessibleFor(const QString& /*class_name*/, QObject* object) {
  if (auto* bar = dynamic_cast<AnnouncementBar*>(object)) {
    return new QAccessibleWidget(bar, QAccessible::StatusBar);
  }
  if (auto* notification = dynamic_cast<Notification*>(object)) {
    return new QAccessibleWidget(notification, QAccessible::Notification);
  }
  return nullptr;
}

void KeepHidden(QWidget& widget) {
  widget.setGeometry(0, 0, 0, 0);
  widget.hide();  // also when the window is shown later
}

}  // namespace

AnnouncementBar& AnnouncementBar::Of(QWidget& window) {
  for (QObject* child : window.children()) {
    if (auto* bar = dynamic_cast<AnnouncementBar*>(child)) {
      return *bar;
    }
  }
  return *new AnnouncementBar(window);
}

AnnouncementBar::AnnouncementBar(QWidget& window) : QWidget(&window) {
  static const bool kFactoryInstalled = [] {
    QAccessible::installFactory(&AccessibleFor);
    return true;
  }();
  (void)kFactoryInstalled;
  KeepHidden(*this);
  for (QWidget*& notification : notifications_) {
    notification = new Notification(this);
    KeepHidden(*notification);
  }
}

void AnnouncementBar::Tell(const QString& text) {
  QWidget* notification = notifications_[next_];
  next_ = (next_ + 1) % notifications_.size();
  // Changing the name also tells screen readers to forget the one they may have kept.
  notification->setAccessibleName(text);
  // Shown once the handler that told the news has returned, after the events of the changes it
  // made: Orca 43 drops a notification's show that it takes from a queue of more than 50 events,
  // as after the renames of all the panels' controls when the news came first.
  QMetaObject::invokeMethod(
      notification,
      [notification] {
        QAccessibleEvent shown(notification, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
      },
      Qt::QueuedConnection);
}

}  // namespace toolkit::internal

#endif
