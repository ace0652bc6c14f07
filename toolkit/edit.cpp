/*
 * Backs TEdit with an internal::LineEdit made on the parent's client widget, and maps the
 * control's font and colour onto the widget's palette roles. SetText applies the control's font
 * before each write, so text that SetTextFitted shrank earlier returns to full size. SetTextFitted
 * lowers the pixel size until the text fits.
 */
#include "toolkit/edit.h"

#include "toolkit/internal/convert.h"
#include "toolkit/internal/line_edit.h"
#include "toolkit/internal/look.h"

namespace toolkit {

namespace {
internal::LineEdit& LineEditOf(const TControl& control) {
  return *static_cast<internal::LineEdit*>(control.Widget());
}
}  // namespace

TEdit::TEdit(TWinControl& parent, std::string name)
    : TControl(&parent, std::move(name), new internal::LineEdit(parent.ClientWidget())) {
  // Its own frame and background, whatever its parent's colour.
  internal::SetRoleColor(*Widget(), QPalette::Window, internal::kFace, internal::kFace);
  // The field's interior is white while enabled and kDisabledBase while disabled.
  internal::SetRoleColor(*Widget(), QPalette::Base, QColor(255, 255, 255), internal::kDisabledBase);
  SetFont(Font());
}

std::string TEdit::Text() const {
  return internal::ToStdString(LineEditOf(*this).text());
}

void TEdit::SetText(const std::string& text) {
  internal::LineEdit& edit = LineEditOf(*this);
  edit.setFont(internal::ToQFont(Font()));
  edit.setText(internal::ToQString(text));
  // Show the beginning of a long text, not its end.
  edit.setCursorPosition(0);
}

void TEdit::SetTextFitted(const std::string& text) {
  internal::LineEdit& edit = LineEditOf(*this);
  const QString qtext = internal::ToQString(text);
  QFont font = internal::ToQFont(Font());
  // Shrinks one pixel per step and stops at 1 even if the text still does not fit. For example, 11
  // px text that first fits at 9 px takes two steps.
  while (font.pixelSize() > 1 && !edit.Fits(qtext, font)) {
    font.setPixelSize(font.pixelSize() - 1);
  }
  edit.setFont(font);
  edit.setText(qtext);
  edit.setCursorPosition(0);
}

void TEdit::FontChanged() {
  const QColor text = internal::ToQColor(Font().color);
  internal::SetRoleColor(*Widget(), QPalette::Text, text, internal::kDisabledText);
}

// The control's colour fills the text area through the Base role, while the frame keeps the kFace
// Window colour set in the constructor.
void TEdit::ColorChanged() {
  internal::SetRoleColor(*Widget(), QPalette::Base, internal::ToQColor(Color()),
                         internal::kDisabledBase);
}

}  // namespace toolkit
