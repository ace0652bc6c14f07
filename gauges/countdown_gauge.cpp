#include "gauges/countdown_gauge.h"

#include "toolkit/sound.h"

namespace gauges {

TCountdownGauge::TCountdownGauge(const std::string& title, TParts parts)
    : parts_(parts), rest_left_(parts.marker.Left()) {
  parts_.start.SetAccessibleName(title + ", Старт");
  parts_.stop.SetAccessibleName(title + ", стоп");
  // The marker changes nothing but its place; a screen reader is not told of every step.
  parts_.marker.SetAccessibleName(title);
}

void TCountdownGauge::Start() {
  toolkit::Beep();
  parts_.step.SetEnabled(true);
  parts_.limit.SetEnabled(true);
}

void TCountdownGauge::Step() {
  parts_.marker.SetLeft(parts_.marker.Left() + kStepPixels);
}

void TCountdownGauge::Expire() {
  Halt();
  toolkit::Beep();
}

void TCountdownGauge::Stop() {
  Halt();
}

void TCountdownGauge::Halt() {
  parts_.step.SetEnabled(false);
  parts_.limit.SetEnabled(false);
  parts_.marker.SetLeft(rest_left_);
}

}  // namespace gauges
