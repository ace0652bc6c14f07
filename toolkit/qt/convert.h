// Turns the toolkit's colours, fonts and texts into Qt's, and sets palette roles so that the
// disabled look stays the toolkit's own whatever colour a control was given.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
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

// Sets the role in all three colour groups: enabled for the active and inactive ones,
// disabled for the disabled one. Every group is set so that nothing is inherited from a parent.
void SetRoleColor(QWidget& widget, QPalette::ColorRole role, const QColor& enabled,
                  const QColor& disabled);

}  // namespace toolkit::internal
