/*
 * Holds the three gauges' rows in one constant table, handed out as a span.
 */
#include "ui/gauge_table.h"

#include <array>

namespace ui {
namespace {

constexpr std::array<TGaugeEntry, 3> kGauges{{
    {"lbl16", "btn2", "btn5", "tmr1", 1000, "tmr2", 30000, "lbl19"},    // 30 s
    {"lbl23", "btn3", "btn6", "tmr3", 10000, "tmr4", 300000, "lbl29"},  // 5 min
    {"lbl30", "btn4", "btn7", "tmr5", 20000, "tmr6", 600000, "lbl35"},  // 10 min
}};

// Checked at compile time: each limit interval is 30 steps, e.g. 1000 ms gives 30000 ms.
static_assert(kGauges[0].limit_interval_ms == 30 * kGauges[0].step_interval_ms);
static_assert(kGauges[1].limit_interval_ms == 30 * kGauges[1].step_interval_ms);
static_assert(kGauges[2].limit_interval_ms == 30 * kGauges[2].step_interval_ms);

}  // namespace

std::span<const TGaugeEntry> Gauges() {
  return kGauges;
}

}  // namespace ui
