// Turns the toolkit's colours, fonts and texts into Qt's, and sets palette roles so that the
// disabled look stays the toolkit's own whatever colour a control was given.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <initializer_list>
#include <string>

#include "toolkit/color.h"
#include "toolkit/font.h"

class QWidget;

namespace toolkit::internal {

QColor ToQColor(TColor color);
QFont ToQFont(const TFont& font);

inline QString ToQString(const std::string& text) {
  return QString::fromStdString(text);
}
inline std::string ToStdString(const QString& text) {
  return text.toStdString();
}

// A role's colours: enabled for the active and inactive colour groups, disabled for the
// disabled one.
struct RoleColor {
  QPalette::ColorRole role;
  QColor enabled;
  QColor disabled;
};

// Sets the role in all three colour groups. Every group is set so that nothing is inherited
// from a parent.
void SetRoleColor(QWidget& widget, QPalette::ColorRole role, const QColor& enabled,
                  const QColor& disabled);
// The same for several roles, in one palette: each setPalette resolves the whole palette
// against the widget's and its children's anew.
void SetRoleColors(QWidget& widget, std::initializer_list<RoleColor> roles);

}  // namespace toolkit::internal
