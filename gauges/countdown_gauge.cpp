#include "gauges/countdown_gauge.h"

#include <string_view>

#include "toolkit/announcement.h"
#include "toolkit/sound.h"

namespace gauges {

namespace {
// What a screen reader is told after the gauge's title: "30 секунд: время вышло".
constexpr std::string_view kStartedNews = "старт";
constexpr std::string_view kStillRunningNews = "уже идёт";
constexpr std::string_view kStoppedNews = "стоп";
constexpr std::string_view kExpiredNews = "время вышло";
}  // namespace

TCountdownGauge::TCountdownGauge(const std::string& title, TParts parts)
    : parts_(parts), title_(title), rest_left_(parts.marker.Left()) {
  parts_.start.SetAccessibleName(title + ", Старт");
  parts_.stop.SetAccessibleName(title + ", стоп");
  // The marker changes nothing but its place; a screen reader is not told of every step.
  parts_.marker.SetAccessibleName(title);
}

void TCountdownGauge::Start() {
  const bool running = parts_.limit.Enabled();
  toolkit::Beep();
  parts_.step.SetEnabled(true);
  parts_.limit.SetEnabled(true);
  Announce(running ? kStillRunningNews : kStartedNews);
}

void TCountdownGauge::Step() {
  parts_.marker.SetLeft(parts_.marker.Left() + kStepPixels);
}

void TCountdownGauge::Expire() {
  Halt();
  toolkit::Beep();
  Announce(kExpiredNews);
}

void TCountdownGauge::Stop() {
  Halt();
  Announce(kStoppedNews);
}

void TCountdownGauge::Halt() {
  parts_.step.SetEnabled(false);
  parts_.limit.SetEnabled(false);
  parts_.marker.SetLeft(rest_left_);
}

void TCountdownGauge::Announce(std::string_view news) const {
  toolkit::Announce(parts_.start, title_ + ": " + std::string(news));
}

}  // namespace gauges
