/*
 * Ties TGroupBox to a GroupBoxWidget made on the parent's client widget. The caption is passed to
 * the widget, which trims what it shows. The mnemonic focuses the box's first focusable control in
 * tab order. Font and colour changes set palette roles on the widget.
 */
#include "toolkit/group_box.h"

#include "toolkit/qt/convert.h"
#include "toolkit/qt/group_box_widget.h"
#include "toolkit/qt/look.h"
#include "toolkit/qt/native_control.h"
#include "toolkit/shared/tab_chain.h"

namespace toolkit {

TGroupBox::TGroupBox(TWinControl& parent, std::string name)
    : TWinControl(&parent, std::move(name),
                  internal::Own(new internal::GroupBoxWidget(internal::ClientWidgetOf(parent)))) {
  auto* box = static_cast<internal::GroupBoxWidget*>(internal::WidgetOf(*this));
  // This replaces Qt's own pick. When no control in the box can take the focus, nothing happens.
  box->SetOnMnemonic([this] {
    if (TControl* first = internal::FirstFocusable(internal::TabChain(*this))) {
      internal::WidgetOf(*first)->setFocus(Qt::ShortcutFocusReason);
    }
  });
  SetFont(Font());
}

void TGroupBox::SetCaption(const std::string& caption) {
  caption_ = caption;
  static_cast<internal::GroupBoxWidget*>(internal::WidgetOf(*this))
      ->SetCaption(internal::ToQString(caption));
}

void TGroupBox::FontChanged() {
  // The caption is drawn in the window-text role; the panel's labels set their own.
  const QColor text = internal::ToQColor(Font().color);
  internal::SetRoleColor(*internal::WidgetOf(*this), QPalette::WindowText, text,
                         internal::kDisabledText);
}

void TGroupBox::ColorChanged() {
  const QColor background = internal::ToQColor(Color());
  internal::SetRoleColor(*internal::WidgetOf(*this), QPalette::Window, background, background);
  // The Window role paints the box's own background only with auto-fill on.
  internal::WidgetOf(*this)->setAutoFillBackground(true);
}

}  // namespace toolkit
