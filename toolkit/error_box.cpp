#include "toolkit/error_box.h"

#include "toolkit/shared/platform.h"
#include "toolkit/shared/stand_in.h"
#include "toolkit/testing/hooks.h"

namespace toolkit {

namespace {
internal::StandIn<const std::string&>& ErrorBoxStandIn() {
  static internal::StandIn<const std::string&> stand_in;
  return stand_in;
}
}  // namespace

void ShowErrorBox(const std::string& message) {
  // From the loop, so that the code that failed goes on at once.
  internal::PostToEventLoop([message] {
    if (!ErrorBoxStandIn().Take(message)) {
      internal::ShowErrorBoxNow(message);
    }
  });
}

std::function<void(const std::string&)> SetErrorBoxSink(
    std::function<void(const std::string&)> sink) {
  return ErrorBoxStandIn().Replace(std::move(sink));
}

}  // namespace toolkit
