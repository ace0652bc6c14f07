/*
 * Builds TEdit on the toolkit's LineEdit, with its frame, background and text colours set in one
 * palette. SetText shows a text in the control's font. SetTextFitted instead picks a pixel size
 * through FittedHeight, using LineEdit::Fits to test each candidate. Both set the font again on
 * every call, so a fitted size lasts only until the next text. Both scroll back to the text's
 * beginning.
 */
#include "toolkit/edit.h"

#include "toolkit/qt/convert.h"
#include "toolkit/qt/line_edit.h"
#include "toolkit/qt/look.h"
#include "toolkit/qt/native_control.h"
#include "toolkit/shared/fitted_height.h"

namespace toolkit {

namespace {
internal::LineEdit& LineEditOf(const TControl& control) {
  return *static_cast<internal::LineEdit*>(internal::WidgetOf(control));
}
internal::RoleColor TextColor(const TFont& font) {
  return {QPalette::Text, internal::ToQColor(font.color), internal::kDisabledText};
}
}  // namespace

TEdit::TEdit(TWinControl& parent, std::string name)
    : TControl(&parent, std::move(name),
               internal::Own(new internal::LineEdit(internal::ClientWidgetOf(parent)))) {
  // Its own frame and background, whatever its parent's colour, and its font's colour, in one
  // palette (FontChanged's part of SetFont is done here).
  internal::SetRoleColors(*internal::WidgetOf(*this),
                          {{QPalette::Window, internal::kFace, internal::kFace},
                           {QPalette::Base, internal::kBase, internal::kDisabledBase},
                           TextColor(Font())});
  internal::WidgetOf(*this)->setFont(internal::ToQFont(Font()));
}

std::string TEdit::Text() const {
  return internal::ToStdString(LineEditOf(*this).text());
}

void TEdit::SetText(const std::string& text) {
  internal::LineEdit& edit = LineEditOf(*this);
  // Resets the control's own font, undoing any smaller size that an earlier SetTextFitted chose.
  edit.setFont(internal::ToQFont(Font()));
  edit.setText(internal::ToQString(text));
  // Show the beginning of a long text, not its end.
  edit.setCursorPosition(0);
}

void TEdit::SetTextFitted(const std::string& text) {
  internal::LineEdit& edit = LineEditOf(*this);
  const QString qtext = internal::ToQString(text);
  QFont font = internal::ToQFont(Font());
  // Each candidate height is tried on a copy of the font, so the font itself changes only once
  // FittedHeight returns.
  font.setPixelSize(internal::FittedHeight(font.pixelSize(), [&](int height) {
    QFont candidate = font;
    candidate.setPixelSize(height);
    return edit.Fits(qtext, candidate);
  }));
  edit.setFont(font);
  edit.setText(qtext);
  edit.setCursorPosition(0);
}

void TEdit::FontChanged() {
  internal::SetRoleColors(*internal::WidgetOf(*this), {TextColor(Font())});
}

void TEdit::ColorChanged() {
  // The given colour is the background only while the control is enabled; when disabled it stays
  // kDisabledBase.
  internal::SetRoleColor(*internal::WidgetOf(*this), QPalette::Base, internal::ToQColor(Color()),
                         internal::kDisabledBase);
}

}  // namespace toolkit
