// Why the platform did not start. Qt tries each platform plugin in turn (QT_QPA_PLATFORM, or
// what XDG_SESSION_TYPE suggests, then X11) and reports each failure in a message of its own
// before its fatal one, which names none of them. This log keeps those reports and turns them
// into the one reason the program gives: which plugin is missing, which display does not
// answer, or that no display is set at all.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace toolkit::internal {

class PlatformStartLog {
 public:
  // One of Qt's messages while the platform starts, with its logging category.
  void Note(std::string_view category, std::string_view message);
  // The reason for the line that ends the program, from what was noted and the environment.
  std::string FailureReason() const;

 private:
  struct Attempt {
    std::string plugin;
    bool installed = false;
    bool display_refused = false;  // the plugin loaded, and its display did not answer
  };
  std::vector<Attempt> attempts_;
  bool display_refused_ = false;  // said by a plugin before Qt reports it as failed
};

}  // namespace toolkit::internal
