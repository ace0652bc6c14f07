// The three countdown gauges: which side-panel controls and which timers make each one, and
// the timers' intervals.
#pragma once

#include <span>
#include <string_view>

namespace ui {

struct TGaugeEntry {
  std::string_view title_label;  // its caption names the gauge
  std::string_view start_button;
  std::string_view stop_button;
  std::string_view step_timer;
  int step_interval_ms;
  std::string_view limit_timer;
  int limit_interval_ms;  // 30 step intervals
  std::string_view marker;
};

std::span<const TGaugeEntry> Gauges();

}  // namespace ui
