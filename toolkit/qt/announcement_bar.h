// AnnouncementBar: how a window's announcements reach a screen reader. It is a status bar that is
// never shown, with a few notifications in it; telling news makes one of them carry the text as
// its accessible name and reports it as just shown.
//
// Qt 6.4 has no announcement event, and Orca 43 does not present changes away from the focus
// (a name, description or text change elsewhere) but does speak a notification that shows up;
// inside a status bar it speaks the text alone, without a role name before it. The
// notifications take turns, so that a screen reader that reads a name a moment after the event
// still finds the text told with it when news follow each other quickly. Nothing of this is
// drawn: the bar and its notifications stay hidden and take no room.
//
// From Qt 6.8 on, an announcement event does this (Orca 48 speaks it), and the bar is not built.
#pragma once

#include <QtGlobal>

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)

#include <QString>
#include <QWidget>
#include <array>
#include <cstddef>

namespace toolkit::internal {

class AnnouncementBar : public QWidget {
 public:
  static constexpr std::size_t kNotifications = 4;

  // The window's bar, made the first time it is asked for.
  static AnnouncementBar& Of(QWidget& window);

  void Tell(const QString& text);

 private:
  explicit AnnouncementBar(QWidget& window);

  std::array<QWidget*, kNotifications> notifications_{};
  std::size_t next_ = 0;
};

}  // namespace toolkit::internal

#endif
