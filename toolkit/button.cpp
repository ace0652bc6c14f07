#include "toolkit/button.h"

#include <QObject>

#include "toolkit/internal/convert.h"
#include "toolkit/internal/look.h"
#include "toolkit/internal/push_button.h"

namespace toolkit {

TButton::TButton(TWinControl& parent, std::string name)
    : TControl(&parent, std::move(name), new internal::PushButton(parent.ClientWidget())) {
  // Its own face and frame, whatever its parent's colour.
  internal::SetRoleColor(*Widget(), QPalette::Window, internal::kFace, internal::kFace);
  internal::SetRoleColor(*Widget(), QPalette::Button, internal::kFace, internal::kFace);
  auto* button = static_cast<internal::PushButton*>(Widget());
  QObject::connect(button, &QPushButton::clicked, button, [this] {
    if (on_click_) {
      on_click_();
    }
  });
  SetFont(Font());
}

void TButton::SetCaption(const std::string& caption) {
  caption_ = caption;
  static_cast<internal::PushButton*>(Widget())->setText(internal::ToQString(caption));
}

void TButton::Click() {
  if (Enabled() && on_click_) {
    on_click_();
  }
}

void TButton::FontChanged() {
  const QColor text = internal::ToQColor(Font().color);
  internal::SetRoleColor(*Widget(), QPalette::ButtonText, text, internal::kDisabledText);
}

}  // namespace toolkit
