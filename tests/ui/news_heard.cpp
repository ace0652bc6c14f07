/*
 * Swaps in a sink that appends each announcement to news_, and restores the previous sink on
 * destruction.
 */
#include "news_heard.h"

#include "toolkit/testing/hooks.h"

namespace testing_support {

NewsHeard::NewsHeard()
    : previous_(toolkit::SetAnnouncementSink(
          [this](const std::string& text) { news_.push_back(text); })) {}

NewsHeard::~NewsHeard() {
  toolkit::SetAnnouncementSink(previous_);
}

}  // namespace testing_support
