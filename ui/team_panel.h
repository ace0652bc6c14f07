// One team panel built from the template: the controls the window's handlers write to, by
// contest, so that a handler reaches them without looking names up.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/group_box.h"
#include "toolkit/label.h"
#include "ui/team_panel_layout.h"

namespace ui {

struct TContestControls {
  toolkit::TLabel* title = nullptr;
  toolkit::TEdit* field = nullptr;
  toolkit::TButton* ok = nullptr;
  std::vector<toolkit::TButton*> scoring;  // left to right
};

struct TTeamPanel {
  toolkit::TGroupBox* box = nullptr;
  toolkit::TLabel* total_caption = nullptr;
  toolkit::TEdit* total = nullptr;
  std::array<TContestControls, 4> contests;
  // The team's name as screen readers are told it, from the caption (see SpokenTeamName).
  std::string spoken_name;

  TContestControls& Contest(int contest) {
    return contests.at(static_cast<std::size_t>(contest - 1));
  }
};

// Binds a button to the window's handler named after it.
using TButtonBinder = std::function<void(toolkit::TButton&)>;

// Makes the panel and its 23 controls in the window and binds every button.
TTeamPanel BuildTeamPanel(toolkit::TWinControl& window, const TTeamPanelPlace& place,
                          const TButtonBinder& bind);

// Names the panel's fields and buttons for screen readers after the panel's current caption,
// e.g. "Команда №2, 1. Кто быстрее, +5 балл", and keeps the name for the panel's news.
void NameForScreenReaders(TTeamPanel& panel);

}  // namespace ui
