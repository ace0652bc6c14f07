/*
 * Builds TButton on the toolkit's PushButton. The constructor gives it the face colour for its
 * window and button roles and the font's caption colour, all in one palette. It forwards Qt's
 * clicked signal to on_click_, and it sets the font directly instead of through SetFont.
 */
#include "toolkit/button.h"

#include <QObject>

#include "toolkit/qt/convert.h"
#include "toolkit/qt/look.h"
#include "toolkit/qt/native_control.h"
#include "toolkit/qt/push_button.h"

namespace toolkit {

namespace {
internal::RoleColor CaptionColor(const TFont& font) {
  return {QPalette::ButtonText, internal::ToQColor(font.color), internal::kDisabledText};
}
}  // namespace

TButton::TButton(TWinControl& parent, std::string name)
    : TControl(&parent, std::move(name),
               internal::Own(new internal::PushButton(internal::ClientWidgetOf(parent)))) {
  // Its own face and frame, whatever its parent's colour, and its font's colour, in one
  // palette (FontChanged's part of SetFont is done here).
  internal::SetRoleColors(*internal::WidgetOf(*this),
                          {{QPalette::Window, internal::kFace, internal::kFace},
                           {QPalette::Button, internal::kFace, internal::kFace},
                           CaptionColor(Font())});
  auto* button = static_cast<internal::PushButton*>(internal::WidgetOf(*this));
  // The button is the connection's context, so the connection ends with the widget. on_click_ is
  // read at click time, so a handler set later still runs, and an empty one is skipped.
  QObject::connect(button, &QPushButton::clicked, button, [this] {
    if (on_click_) {
      on_click_();
    }
  });
  // SetFont is not used here, because its FontChanged would set the caption colour a second time.
  internal::WidgetOf(*this)->setFont(internal::ToQFont(Font()));
}

void TButton::SetCaption(const std::string& caption) {
  caption_ = caption;
  static_cast<internal::PushButton*>(internal::WidgetOf(*this))
      ->setText(internal::ToQString(caption));
}

// Only the caption colour follows the font; the face colours from the constructor stay.
void TButton::FontChanged() {
  internal::SetRoleColors(*internal::WidgetOf(*this), {CaptionColor(Font())});
}

}  // namespace toolkit
