/*
 * Sends announcements to a sink installed with SetAnnouncementSink, which then takes every text,
 * or otherwise to the hidden bar of the source's window. A source with no widget announces
 * nothing.
 */
#include "toolkit/announcement.h"

#include <QWidget>

#include "toolkit/control.h"
#include "toolkit/qt/announcement_bar.h"
#include "toolkit/qt/convert.h"
#include "toolkit/qt/native_control.h"

namespace toolkit {

namespace {
std::function<void(const std::string&)>& Sink() {
  static std::function<void(const std::string&)> sink;
  return sink;
}
}  // namespace

void Announce(const TControl& source, const std::string& text) {
  if (Sink()) {
    Sink()(text);
    return;
  }
  if (QWidget* widget = internal::WidgetOf(source)) {
    internal::AnnouncementBar::Of(*widget->window()).Tell(internal::ToQString(text));
  }
}

std::function<void(const std::string&)> SetAnnouncementSink(
    std::function<void(const std::string&)> sink) {
  // The old sink is returned, so a caller can put it back; an empty one makes the bar take texts
  // again.
  std::function<void(const std::string&)> previous = std::move(Sink());
  Sink() = std::move(sink);
  return previous;
}

}  // namespace toolkit
