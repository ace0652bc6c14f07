#include "toolkit/qt/line_edit.h"

#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionFrame>
#include <cmath>
#include <limits>

namespace toolkit::internal {

namespace {
// QLineEdit keeps this much space on each side of its text, inside the contents rectangle.
constexpr int kHorizontalMargin = 2;
// And it needs one more pixel for the cursor after the last character.
constexpr int kCursorWidth = 1;
}  // namespace

LineEdit::LineEdit(QWidget* parent) : QLineEdit(parent) {
  setMaxLength(std::numeric_limits<int>::max());
}

bool LineEdit::Fits(const QString& text, const QFont& font) const {
  QStyleOptionFrame option;
  initStyleOption(&option);
  const QRect contents = style()
                             ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                             .marginsRemoved(textMargins());
  const int available = contents.width() - 2 * kHorizontalMargin;
  const double width = QFontMetricsF(font).horizontalAdvance(text);
  return static_cast<int>(std::lround(width)) + kCursorWidth <= available;
}

}  // namespace toolkit::internal
