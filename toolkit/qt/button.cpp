#include "toolkit/button.h"

#include <QObject>

#include "toolkit/qt/convert.h"
#include "toolkit/qt/look.h"
#include "toolkit/qt/native_control.h"
#include "toolkit/qt/push_button.h"

namespace toolkit {

TButton::TButton(TWinControl& parent, std::string name)
    : TControl(&parent, std::move(name),
               internal::Own(new internal::PushButton(internal::ClientWidgetOf(parent)))) {
  // Its own face and frame, whatever its parent's colour.
  internal::SetRoleColor(*internal::WidgetOf(*this), QPalette::Window, internal::kFace,
                         internal::kFace);
  internal::SetRoleColor(*internal::WidgetOf(*this), QPalette::Button, internal::kFace,
                         internal::kFace);
  auto* button = static_cast<internal::PushButton*>(internal::WidgetOf(*this));
  QObject::connect(button, &QPushButton::clicked, button, [this] {
    if (on_click_) {
      on_click_();
    }
  });
  SetFont(Font());
}

void TButton::SetCaption(const std::string& caption) {
  caption_ = caption;
  static_cast<internal::PushButton*>(internal::WidgetOf(*this))
      ->setText(internal::ToQString(caption));
}

void TButton::Click() {
  if (Enabled() && on_click_) {
    on_click_();
  }
}

void TButton::FontChanged() {
  const QColor text = internal::ToQColor(Font().color);
  internal::SetRoleColor(*internal::WidgetOf(*this), QPalette::ButtonText, text,
                         internal::kDisabledText);
}

}  // namespace toolkit
