#include "toolkit/form.h"

#include <algorithm>
#include <utility>

#include "toolkit/group_box.h"
#include "toolkit/shared/extent.h"
#include "toolkit/shared/tab_chain.h"
#include "toolkit/win32/form_window.h"
#include "toolkit/win32/group_box_window.h"
#include "toolkit/win32/mnemonic.h"
#include "toolkit/win32/wide.h"

namespace toolkit {

namespace {

internal::FormWindow& WindowOf(const TForm& form) {
  return static_cast<internal::FormWindow&>(form.Native());
}

// The first panel in the container, or inside its panels, whose caption marks the character.
const TGroupBox* PanelWithMnemonic(const TWinControl& container, wchar_t character) {
  for (const auto& child : container.Children()) {
    const auto* box = dynamic_cast<const TGroupBox*>(child.get());
    if (box != nullptr &&
        internal::MatchesMnemonic(
            character, static_cast<internal::GroupBoxWindow&>(box->Native()).Mnemonic())) {
      return box;
    }
    if (const auto* inner = dynamic_cast<const TWinControl*>(child.get())) {
      if (const TGroupBox* found = PanelWithMnemonic(*inner, character)) {
        return found;
      }
    }
  }
  return nullptr;
}

// Whether a window of the toolkit's forms is still shown in this thread.
bool AnyFormShown() {
  bool shown = false;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND hwnd, LPARAM found) CALLBACK -> BOOL {
        if (IsWindowVisible(hwnd) &&
            dynamic_cast<internal::FormWindow*>(internal::Win32Native::From(hwnd)) != nullptr) {
          *reinterpret_cast<bool*>(found) = true;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&shown));
  return shown;
}

}  // namespace

TForm::TForm() : TWinControl(nullptr, std::string(), std::make_unique<internal::FormWindow>()) {
  internal::FormWindow& window = WindowOf(*this);
  auto content = std::make_unique<internal::ContentWindow>(window.Hwnd());
  content->SetOwner(this);
  window.SetContent(content.get());
  SetClientNative(std::move(content));
  window.SetOnFocusNextPrev([this](bool forward) { FocusNextPrev(forward); });
  window.SetOnMnemonic([this](wchar_t character) {
    const TGroupBox* box = PanelWithMnemonic(*this, character);
    if (box == nullptr) {
      return false;
    }
    // Its first enabled control, not the one that had the focus last.
    if (TControl* first = internal::FirstFocusable(internal::TabChain(*box))) {
      first->SetFocus();
    }
    return true;
  });
  // On opening the focus goes to the first control of the tab order; later, when no control
  // has it (its control was disabled), the window keeps it itself.
  window.SetOnActivatedWithoutFocus([this](bool first_time) {
    if (TControl* first =
            first_time ? internal::FirstFocusable(internal::TabChain(*this)) : nullptr) {
      first->SetFocus();
    }
  });
  // As the main window closes, the program ends: the loop stops once no form is shown.
  window.SetOnClose([] {
    if (!AnyFormShown()) {
      PostQuitMessage(0);
    }
  });
  SetFont(Font());
}

TForm::~TForm() {
  internal::FormWindow& window = WindowOf(*this);
  // The controls and the content go before the window; while they go, the window must not ask
  // for a tab chain that is half gone, nor place a content that is gone.
  window.SetOnFocusNextPrev(nullptr);
  window.SetOnMnemonic(nullptr);
  window.SetOnActivatedWithoutFocus(nullptr);
  window.SetOnClose(nullptr);
  window.Hide();
  window.SetContent(nullptr);
  timers_.clear();
}

void TForm::SetCaption(const std::string& caption) {
  caption_ = caption;
  WindowOf(*this).SetCaption(internal::Widen(caption));
}

void TForm::SetPosition(int left, int top) {
  WindowOf(*this).SetOuterPosition({left, top});
}

void TForm::SetOuterSize(int width, int height) {
  outer_width_ = width;
  outer_height_ = height;
  WindowOf(*this).SetOuterSize({width, height});
}

void TForm::SetIcon(const std::string&) {
  // The program's one icon, in all its sizes, is in its resources, where the system also finds
  // it for the .exe.
  WindowOf(*this).LoadIcons();
}

void TForm::SetActiveControl(TControl& control) {
  initial_focus_ = &control;
  if (IsWindowVisible(internal::HwndOf(*this))) {
    control.SetFocus();
  }
}

TControl* TForm::FocusedControl() const {
  HWND focus = GetFocus();
  if (focus == nullptr || !IsChild(internal::HwndOf(*this), focus)) {
    return nullptr;
  }
  internal::Win32Native* native = internal::Win32Native::From(focus);
  TControl* control = native != nullptr ? native->Owner() : nullptr;
  return control != this ? control : nullptr;
}

void TForm::Close() {
  SendMessageW(internal::HwndOf(*this), WM_CLOSE, 0, 0);
}

void TForm::ColorChanged() {
  internal::NativeOf(*this).Repaint();
}

namespace internal {

void SetClientExtent(const TForm& form, Extent extent) {
  WindowOf(form).SetExtent({extent.width, extent.height});
}

void TabTo(const TForm& form, TControl& control, bool /*forward*/) {
  control.SetFocus();
  WindowOf(form).ScrollIntoView(HwndOf(control));
}

void OpenWindow(const TForm& form) {
  WindowOf(form).Open();
}

}  // namespace internal

}  // namespace toolkit
