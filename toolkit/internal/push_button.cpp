#include "toolkit/internal/push_button.h"

#include <QKeyEvent>

namespace toolkit::internal {

PushButton::PushButton(QWidget* parent) : QPushButton(parent) {
  // Qt's auto-default buttons take Enter, but repeat while it is held and look like the
  // default button; these take Enter themselves instead.
  setAutoDefault(false);
  setDefault(false);
}

void PushButton::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
      (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    if (!event->isAutoRepeat()) {
      click();
    }
    event->accept();
    return;
  }
  QPushButton::keyPressEvent(event);
}

}  // namespace toolkit::internal
