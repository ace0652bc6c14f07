#include "toolkit/timer.h"

#include "toolkit/error_box.h"
#include "toolkit/shared/native_timer.h"
#include "toolkit/testing/hooks.h"

namespace toolkit {

namespace {
bool refuse_timers_for_testing = false;
}  // namespace

void SetTimerRefusalForTesting(bool refuse) {
  refuse_timers_for_testing = refuse;
}

TTimer::TTimer(std::string name)
    : name_(std::move(name)), native_(internal::MakeNativeTimer([this] {
        if (on_timer_) {
          on_timer_();
        }
      })) {}

TTimer::~TTimer() = default;

void TTimer::SetInterval(int milliseconds) {
  if (milliseconds == interval_) {
    return;  // a running timer is never restarted by it
  }
  interval_ = milliseconds;
  if (enabled_) {
    native_->End();
    Start();
  }
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) {
    return;  // a running timer is never restarted by it
  }
  enabled_ = enabled;
  if (enabled) {
    Start();
  } else {
    native_->End();
  }
}

int TTimer::RemainingTime() const {
  // A refused start leaves the timer disabled, so an enabled one with an interval is running.
  return enabled_ && interval_ > 0 ? native_->Remaining() : -1;
}

void TTimer::Start() {
  if (interval_ <= 0) {
    return;  // enabled, but a timer without an interval never ticks
  }
  if (refuse_timers_for_testing || !native_->Begin(interval_)) {
    enabled_ = false;
    ShowErrorBox("Not enough timers available");
  }
}

}  // namespace toolkit
