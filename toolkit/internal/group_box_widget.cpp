#include "toolkit/internal/group_box_widget.h"

#include <QEvent>

namespace toolkit::internal {

GroupBoxWidget::GroupBoxWidget(QWidget* parent) : QGroupBox(parent) {
  setFocusPolicy(Qt::NoFocus);
}

bool GroupBoxWidget::event(QEvent* event) {
  // Qt would focus the child that had the focus last, and nothing when that one is disabled.
  if (event->type() == QEvent::Shortcut && on_mnemonic_) {
    on_mnemonic_();
    return true;
  }
  return QGroupBox::event(event);
}

}  // namespace toolkit::internal
