/*
 * Sends each announcement to the sink set through SetAnnouncementSink when that sink's Take
 * accepts the text, and otherwise to the platform's AnnounceFrom; both functions share one
 * function-local static holder.
 */
#include "toolkit/announcement.h"

#include "toolkit/shared/platform.h"
#include "toolkit/shared/stand_in.h"
#include "toolkit/testing/hooks.h"

namespace toolkit {

namespace {
internal::StandIn<const std::string&>& AnnouncementStandIn() {
  static internal::StandIn<const std::string&> stand_in;
  return stand_in;
}
}  // namespace

void Announce(const TControl& source, const std::string& text) {
  if (!AnnouncementStandIn().Take(text)) {
    internal::AnnounceFrom(source, text);
  }
}

std::function<void(const std::string&)> SetAnnouncementSink(
    std::function<void(const std::string&)> sink) {
  return AnnouncementStandIn().Replace(std::move(sink));
}

}  // namespace toolkit
