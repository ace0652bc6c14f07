// The parts of a form that are the same on every back-end: its timers, opening, the extent of
// its controls and the tab chain. The back-ends give the window (toolkit/qt/form.cpp and its
// peer).
#include "toolkit/form.h"

#include <utility>

#include "toolkit/shared/extent.h"
#include "toolkit/shared/platform.h"
#include "toolkit/shared/tab_chain.h"

namespace toolkit {

TTimer& TForm::AddTimer(std::string name) {
  timers_.push_back(std::make_unique<TTimer>(std::move(name)));
  return *timers_.back();
}

void TForm::Show() {
  UpdateExtent();
  internal::OpenWindow(*this);
  if (initial_focus_ != nullptr) {
    initial_focus_->SetFocus();
  }
}

void TForm::UpdateExtent() {
  internal::SetClientExtent(*this, internal::ControlsExtent(*this));
}

bool TForm::FocusNextPrev(bool forward) {
  const std::vector<TControl*> chain = internal::TabChain(*this);
  if (TControl* next = internal::NextInChain(chain, FocusedControl(), forward)) {
    internal::TabTo(*this, *next, forward);
  }
  // Also with no control to go to, the window system must not pick a control of its own.
  return true;
}

}  // namespace toolkit
