#include <QAccessible>
#include <QWidget>
#include <QtGlobal>

#include "toolkit/qt/announcement_bar.h"
#include "toolkit/qt/convert.h"
#include "toolkit/qt/native_control.h"
#include "toolkit/shared/platform.h"

namespace toolkit::internal {

void AnnounceFrom(const TControl& source, const std::string& text) {
  QWidget* widget = WidgetOf(source);
  if (widget == nullptr) {
    return;
  }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  // From the window's focused control, where it has one: Orca 48 drops an announcement that
  // follows another from the same program within a tenth of a second unless it comes from the
  // focus (a press's news and a gauge's end, or two quick presses).
  QWidget* window = widget->window();
  QWidget* focused = window->focusWidget();
  QAccessibleAnnouncementEvent announcement(focused != nullptr ? focused : window, ToQString(text));
  QAccessible::updateAccessibility(&announcement);
#else
  AnnouncementBar::Of(*widget->window()).Tell(ToQString(text));
#endif
}

}  // namespace toolkit::internal
