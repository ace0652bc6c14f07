// TTimer, a repeating timer whose ticks arrive through the event loop.
//
// Interval is 1000 ms unless set. Enabling a disabled timer starts a fresh interval from that
// moment; setting Enabled to the value it already has does nothing at all, so a running timer
// is never restarted by it. Ticks are precise (no coarse snapping, no drift). If the system
// refuses a timer, an error box says so from the event loop and the timer stays disabled.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace toolkit {

namespace internal {
class NativeTimer;
}  // namespace internal

class TTimer {
 public:
  explicit TTimer(std::string name = {});
  TTimer(const TTimer&) = delete;
  TTimer& operator=(const TTimer&) = delete;
  ~TTimer();

  const std::string& Name() const { return name_; }

  int Interval() const { return interval_; }
  void SetInterval(int milliseconds);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  void SetOnTimer(std::function<void()> handler) { on_timer_ = std::move(handler); }

  // Milliseconds until the next tick, or -1 when disabled; for tests.
  int RemainingTime() const;

 private:
  void Start();
  std::string name_;
  int interval_ = 1000;
  bool enabled_ = false;
  std::function<void()> on_timer_;
  std::unique_ptr<internal::NativeTimer> native_;
};

}  // namespace toolkit
