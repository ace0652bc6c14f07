/*
 * Backs TGroupBox with a GroupBoxWidget on the parent's client widget. The widget's mnemonic runs
 * a handler that focuses the first focusable control in this box's tab chain. FontChanged and
 * ColorChanged copy the control's font colour and background colour into the widget's palette.
 */
#include "toolkit/group_box.h"

#include "toolkit/internal/convert.h"
#include "toolkit/internal/group_box_widget.h"
#include "toolkit/internal/look.h"
#include "toolkit/internal/tab_chain.h"

namespace toolkit {

TGroupBox::TGroupBox(TWinControl& parent, std::string name)
    : TWinControl(&parent, std::move(name), new internal::GroupBoxWidget(parent.ClientWidget())) {
  auto* box = static_cast<internal::GroupBoxWidget*>(Widget());
  box->SetOnMnemonic([this] {
    // When the chain has no focusable control, the mnemonic does nothing.
    if (TControl* first = internal::FirstFocusable(internal::TabChain(*this))) {
      first->Widget()->setFocus(Qt::ShortcutFocusReason);
    }
  });
  SetFont(Font());
}

void TGroupBox::SetCaption(const std::string& caption) {
  caption_ = caption;
  static_cast<internal::GroupBoxWidget*>(Widget())->SetCaption(internal::ToQString(caption));
}

void TGroupBox::FontChanged() {
  // The caption is drawn in the window-text role; the panel's labels set their own.
  const QColor text = internal::ToQColor(Font().color);
  internal::SetRoleColor(*Widget(), QPalette::WindowText, text, internal::kDisabledText);
}

void TGroupBox::ColorChanged() {
  const QColor background = internal::ToQColor(Color());
  internal::SetRoleColor(*Widget(), QPalette::Window, background, background);
  // Makes the widget paint its Window colour itself, the same whether enabled or disabled, instead
  // of showing its parent through.
  Widget()->setAutoFillBackground(true);
}

}  // namespace toolkit
