// The QLineEdit behind TEdit: it knows how wide the strip is in which its text shows.
#pragma once

#include <QLineEdit>

namespace toolkit::internal {

class LineEdit : public QLineEdit {
 public:
  explicit LineEdit(QWidget* parent);

  // Whether the text, in the given font, shows whole without scrolling.
  bool Fits(const QString& text, const QFont& font) const;
};

}  // namespace toolkit::internal
