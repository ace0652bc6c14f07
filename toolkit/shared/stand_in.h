// A function that tests put in place of what the toolkit really does (count the beeps, read the
// error texts); while none is set, the real thing happens.
#pragma once

#include <functional>
#include <utility>

namespace toolkit::internal {

template <typename... Args>
class StandIn {
 public:
  using Function = std::function<void(Args...)>;

  // Puts the function in place (an empty one restores the real thing); gives the one it replaced.
  Function Replace(Function function) {
    Function previous = std::move(function_);
    function_ = std::move(function);
    return previous;
  }

  // Calls the stand-in and says true, or says false when there is none.
  bool Take(const Args&... args) const {
    if (!function_) {
      return false;
    }
    function_(args...);
    return true;
  }

 private:
  Function function_;
};

}  // namespace toolkit::internal
