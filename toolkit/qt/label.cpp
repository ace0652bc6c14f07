/*
 * Shows a caption as plain text in a QLabel that sits on the parent container's client widget and
 * is owned by the control. The caption goes to the label's text, the font's colour to the text
 * role of its palette, and the control's colour to its background.
 */
#include "toolkit/label.h"

#include <QLabel>

#include "toolkit/qt/convert.h"
#include "toolkit/qt/look.h"
#include "toolkit/qt/native_control.h"

namespace toolkit {

namespace {
QLabel* MakeLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  // Plain text, so any markup characters in a caption show as they are.
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setMargin(0);
  label->setIndent(0);
  // No background of its own: the label shows whatever its parent paints, also after the
  // parent's colour changes.
  label->setAutoFillBackground(false);
  return label;
}
}  // namespace

TLabel::TLabel(TWinControl& parent, std::string name)
    : TControl(&parent, std::move(name),
               internal::Own(MakeLabel(internal::ClientWidgetOf(parent)))) {
  // Applies the control's current font again, now that the label exists.
  SetFont(Font());
}

void TLabel::SetCaption(const std::string& caption) {
  caption_ = caption;
  static_cast<QLabel*>(internal::WidgetOf(*this))->setText(internal::ToQString(caption));
}

void TLabel::FontChanged() {
  const QColor text = internal::ToQColor(Font().color);
  // A disabled label greys its text with kDisabledText, whatever the font's colour.
  internal::SetRoleColor(*internal::WidgetOf(*this), QPalette::WindowText, text,
                         internal::kDisabledText);
}

void TLabel::ColorChanged() {
  const QColor background = internal::ToQColor(Color());
  // The same colour for the disabled state, so a disabled label keeps its background.
  internal::SetRoleColor(*internal::WidgetOf(*this), QPalette::Window, background, background);
  // The fill is turned on only once a colour is set; before that, the parent shows through.
  internal::WidgetOf(*this)->setAutoFillBackground(true);
}

}  // namespace toolkit
