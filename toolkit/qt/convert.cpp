#include "toolkit/qt/convert.h"

#include <QApplication>
#include <QStringList>
#include <QWidget>

#include "toolkit/qt/look.h"

namespace toolkit::internal {

QColor ToQColor(TColor color) {
  if (color == clWindowText) {
    return kWindowText;
  }
  return ToQRgb(color);
}

QFont ToQFont(const TFont& font) {
  QFont qfont;
  if (font.name == "MS Sans Serif") {
    // The layout was measured with a font that Linux lacks. These families cover Cyrillic,
    // have a real bold and are no wider than it; fontconfig's own fallback (DejaVu Sans) is
    // wider and would overflow the labels.
    qfont.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Noto Sans"),
                       QStringLiteral("Arimo"), QStringLiteral("Arial"),
                       QStringLiteral("Helvetica"), QStringLiteral("Sans Serif")});
  } else {
    qfont.setFamilies({ToQString(font.name)});
  }
  qfont.setPixelSize(font.height);
  qfont.setBold(font.bold);
  return qfont;
}

void SetRoleColor(QWidget& widget, QPalette::ColorRole role, const QColor& enabled,
                  const QColor& disabled) {
  SetRoleColors(widget, {{role, enabled, disabled}});
}

void SetRoleColors(QWidget& widget, std::initializer_list<RoleColor> roles) {
  QPalette palette = widget.palette();
  for (const RoleColor& role : roles) {
    palette.setColor(QPalette::Active, role.role, role.enabled);
    palette.setColor(QPalette::Inactive, role.role, role.enabled);
    palette.setColor(QPalette::Disabled, role.role, role.disabled);
  }
  widget.setPalette(palette);
}

}  // namespace toolkit::internal
