/*
 * TEdit over the system edit window, converting text between std::string and wide strings.
 * SetTextFitted shows a text in a smaller font height when it would not fit the field's width. A
 * font change goes back to the font's full height.
 */
#include "toolkit/edit.h"

#include "toolkit/shared/fitted_height.h"
#include "toolkit/win32/edit_window.h"
#include "toolkit/win32/look.h"
#include "toolkit/win32/wide.h"

namespace toolkit {

namespace {
internal::EditWindow& EditOf(const TControl& control) {
  return static_cast<internal::EditWindow&>(control.Native());
}
}  // namespace

TEdit::TEdit(TWinControl& parent, std::string name)
    : TControl(&parent, std::move(name),
               std::make_unique<internal::EditWindow>(internal::ClientHwndOf(parent))) {
  SetFont(Font());
}

std::string TEdit::Text() const {
  return internal::Narrow(EditOf(*this).Text());
}

void TEdit::SetText(const std::string& text) {
  // Height 0 shows the text in the control's own font, undoing any earlier shrinking.
  EditOf(*this).SetText(internal::Widen(text), 0);
}

void TEdit::SetTextFitted(const std::string& text) {
  internal::EditWindow& edit = EditOf(*this);
  const std::wstring wide = internal::Widen(text);
  // FittedHeight is given the font's height and a test that measures this text at a candidate
  // height.
  const int height =
      internal::FittedHeight(Font().height, [&](int at) { return edit.Fits(wide, at); });
  edit.SetText(wide, height);
}

void TEdit::FontChanged() {
  // A new font is shown whole again, not shrunk for an earlier text.
  EditOf(*this).UseFontHeight();
}

void TEdit::ColorChanged() {
  // The base colour fills the field, its margins and its frame while enabled.
  EditOf(*this).SetBase(internal::ToColorRef(Color()));
}

}  // namespace toolkit
