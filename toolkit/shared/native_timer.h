// What a back-end does for a TTimer: run its platform's repeating timer and bring each tick to
// the event loop. Whether a run starts, ends or is left alone is decided once, in
// toolkit/timer.cpp; a back-end only starts and ends the runs it is told to.
#pragma once

#include <functional>
#include <memory>

namespace toolkit::internal {

class NativeTimer {
 public:
  virtual ~NativeTimer() = default;

  // Starts a run that ticks every interval_ms (more than 0) from now on, while no run goes.
  // False when the system refuses a timer.
  virtual bool Begin(int interval_ms) = 0;
  // Ends the run, if one goes: none of its ticks reaches the handler after this.
  virtual void End() = 0;
  // Milliseconds until the next tick of the run that goes.
  virtual int Remaining() const = 0;
};

// The back-end's timer; `tick` runs from the event loop at each tick.
std::unique_ptr<NativeTimer> MakeNativeTimer(std::function<void()> tick);

}  // namespace toolkit::internal
