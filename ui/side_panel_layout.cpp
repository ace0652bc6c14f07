/*
 * Keeps the right-hand side's controls in one constant table and hands it out as a read-only span.
 * Rows run in creation order: the four name edits and the start button, then three gauge blocks,
 * then the result button. Each gauge block has a title, three scale numbers, two end ticks, a
 * marker, a start button and an "S" button. The tab column does not follow the rows: the three
 * gauge start buttons take 9 to 11 before their "S" buttons take 12 to 14.
 */
#include "ui/side_panel_layout.h"

#include <array>

namespace ui {
namespace {

using K = TSideKind;
using F = TFontId;

// std::to_array sizes the table from its rows, so a row can be added without changing a count. A
// button's name matters, because the binder ties a button to the handler named after it. Each
// marker begins at its gauge's left tick, as with lbl19 and lbl17, which are both at 885.
constexpr auto kSidePanel = std::to_array<TSideControl>({
    {"edt1", K::kEdit, {888, 40, 117, 21}, "Название 1 команды", F::kWindow, 4},
    {"edt2", K::kEdit, {888, 72, 117, 21}, "Название 2 команды", F::kWindow, 5},
    {"edt3", K::kEdit, {888, 104, 117, 21}, "Название 3 команды", F::kWindow, 6},
    {"edt4", K::kEdit, {888, 136, 117, 21}, "Название 4 команды", F::kWindow, 7},
    {"btn1", K::kButton, {896, 168, 101, 25}, "Начать", F::kWindow, 8},

    {"lbl16", K::kLabel, {904, 224, 84, 20}, "30 секунд", F::kGaugeLabel, kNoTab},
    {"lbl20", K::kLabel, {884, 248, 11, 20}, "0", F::kGaugeLabel, kNoTab},
    {"lbl21", K::kLabel, {934, 248, 21, 20}, "15", F::kGaugeLabel, kNoTab},
    {"lbl22", K::kLabel, {990, 248, 21, 20}, "30", F::kGaugeLabel, kNoTab},
    {"lbl17", K::kBar, {885, 270, 3, 10}, "", F::kWindow, kNoTab},
    {"lbl18", K::kBar, {1005, 270, 3, 10}, "", F::kWindow, kNoTab},
    {"lbl19", K::kMarker, {885, 275, 3, 5}, "", F::kWindow, kNoTab},
    {"btn2", K::kButton, {885, 288, 92, 25}, "Старт", F::kWindow, 9},
    {"btn5", K::kButton, {984, 288, 25, 25}, "S", F::kWindow, 12},

    {"lbl23", K::kLabel, {912, 352, 66, 20}, "5 минут", F::kGaugeLabel, kNoTab},
    {"lbl24", K::kLabel, {884, 376, 11, 20}, "0", F::kGaugeLabel, kNoTab},
    {"lbl25", K::kLabel, {950, 376, 11, 20}, "3", F::kGaugeLabel, kNoTab},
    {"lbl26", K::kLabel, {1001, 376, 11, 20}, "5", F::kGaugeLabel, kNoTab},
    {"lbl27", K::kBar, {885, 395, 3, 10}, "", F::kWindow, kNoTab},
    {"lbl28", K::kBar, {1005, 395, 3, 10}, "", F::kWindow, kNoTab},
    {"lbl29", K::kMarker, {885, 400, 3, 5}, "", F::kWindow, kNoTab},
    {"btn3", K::kButton, {885, 408, 92, 25}, "Старт", F::kWindow, 10},
    {"btn6", K::kButton, {984, 408, 25, 25}, "S", F::kWindow, 13},

    {"lbl30", K::kLabel, {912, 472, 76, 20}, "10 минут", F::kGaugeLabel, kNoTab},
    {"lbl31", K::kLabel, {884, 496, 11, 20}, "0", F::kGaugeLabel, kNoTab},
    {"lbl32", K::kLabel, {942, 496, 11, 20}, "5", F::kGaugeLabel, kNoTab},
    {"lbl33", K::kLabel, {990, 496, 21, 20}, "10", F::kGaugeLabel, kNoTab},
    {"lbl34", K::kBar, {885, 520, 3, 10}, "", F::kWindow, kNoTab},
    {"lbl36", K::kBar, {1005, 520, 3, 10}, "", F::kWindow, kNoTab},
    {"lbl35", K::kMarker, {885, 525, 3, 5}, "", F::kWindow, kNoTab},
    {"btn4", K::kButton, {885, 536, 92, 25}, "Старт", F::kWindow, 11},
    {"btn7", K::kButton, {984, 536, 25, 25}, "S", F::kWindow, 14},

    {"btn9", K::kButton, {888, 632, 113, 33}, "Результат", F::kResultButton, 15},
});

}  // namespace

// The span points at static storage, so it stays valid for the whole program and callers cannot
// change the rows.
std::span<const TSideControl> SidePanel() {
  return kSidePanel;
}

}  // namespace ui
