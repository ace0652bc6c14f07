#include "toolkit/timer.h"

#include <QTimer>

#include "toolkit/error_box.h"

namespace toolkit {

namespace {
bool refuse_timers_for_testing = false;
}  // namespace

void SetTimerRefusalForTesting(bool refuse) {
  refuse_timers_for_testing = refuse;
}

struct TTimer::Impl {
  QTimer timer;
};

TTimer::TTimer(std::string name) : name_(std::move(name)), impl_(std::make_unique<Impl>()) {
  // Qt's default coarse timers snap to whole seconds or slide by up to 5 %; the gauges need
  // ticks on time and without drift.
  impl_->timer.setTimerType(Qt::PreciseTimer);
  impl_->timer.setSingleShot(false);
  QObject::connect(&impl_->timer, &QTimer::timeout, &impl_->timer, [this] {
    if (on_timer_) {
      on_timer_();
    }
  });
}

TTimer::~TTimer() = default;

void TTimer::SetInterval(int milliseconds) {
  if (milliseconds == interval_) {
    return;  // QTimer would restart a running timer even for the same value
  }
  interval_ = milliseconds;
  if (enabled_) {
    impl_->timer.stop();
    Start();
  }
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) {
    return;  // QTimer::start() would restart a running timer
  }
  if (enabled) {
    enabled_ = true;
    Start();
  } else {
    enabled_ = false;
    impl_->timer.stop();
  }
}

int TTimer::RemainingTime() const {
  return enabled_ && impl_->timer.isActive() ? impl_->timer.remainingTime() : -1;
}

void TTimer::Start() {
  if (interval_ <= 0) {
    return;  // enabled, but a timer without an interval never ticks
  }
  if (!refuse_timers_for_testing) {
    impl_->timer.start(interval_);
  }
  if (!impl_->timer.isActive()) {
    enabled_ = false;
    ShowErrorBox("Not enough timers available");
  }
}

}  // namespace toolkit
