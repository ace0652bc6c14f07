/*
 * Builds TLabel on a plain-text QLabel. The constructor passes the font through SetFont, so its
 * colour reaches the palette, and a caption is stored and shown as given. Setting a colour of its
 * own turns on background filling.
 */
#include "toolkit/label.h"

#include <QLabel>

#include "toolkit/internal/convert.h"
#include "toolkit/internal/look.h"

namespace toolkit {

namespace {
QLabel* MakeLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  // Plain text, so a caption that looks like markup is shown literally.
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
    : TControl(&parent, std::move(name), MakeLabel(parent.ClientWidget())) {
  SetFont(Font());
}

void TLabel::SetCaption(const std::string& caption) {
  caption_ = caption;
  static_cast<QLabel*>(Widget())->setText(internal::ToQString(caption));
}

void TLabel::FontChanged() {
  const QColor text = internal::ToQColor(Font().color);
  internal::SetRoleColor(*Widget(), QPalette::WindowText, text, internal::kDisabledText);
}

void TLabel::ColorChanged() {
  const QColor background = internal::ToQColor(Color());
  internal::SetRoleColor(*Widget(), QPalette::Window, background, background);
  Widget()->setAutoFillBackground(true);
}

}  // namespace toolkit
