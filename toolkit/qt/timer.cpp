#include "toolkit/shared/native_timer.h"

#include <QTimer>
#include <functional>
#include <memory>

namespace toolkit::internal {

namespace {

class QtTimer final : public NativeTimer {
 public:
  explicit QtTimer(std::function<void()> tick) {
    // Qt's default coarse timers snap to whole seconds or slide by up to 5 %; the gauges need
    // ticks on time and without drift.
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setSingleShot(false);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, std::move(tick));
  }

  bool Begin(int interval_ms) override {
    timer_.start(interval_ms);
    return timer_.isActive();
  }
  void End() override { timer_.stop(); }
  int Remaining() const override { return timer_.remainingTime(); }

 private:
  QTimer timer_;
};

}  // namespace

std::unique_ptr<NativeTimer> MakeNativeTimer(std::function<void()> tick) {
  return std::make_unique<QtTimer>(std::move(tick));
}

}  // namespace toolkit::internal
