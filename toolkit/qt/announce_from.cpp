#include <QWidget>

#include "toolkit/qt/announcement_bar.h"
#include "toolkit/qt/convert.h"
#include "toolkit/qt/native_control.h"
#include "toolkit/shared/platform.h"

namespace toolkit::internal {

void AnnounceFrom(const TControl& source, const std::string& text) {
  if (QWidget* widget = WidgetOf(source)) {
    AnnouncementBar::Of(*widget->window()).Tell(ToQString(text));
  }
}

}  // namespace toolkit::internal
