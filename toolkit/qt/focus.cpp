// What the shared tab chain asks of a control, answered from its widget.
#include <QWidget>

#include "toolkit/qt/native_control.h"
#include "toolkit/shared/tab_chain.h"

namespace toolkit::internal {

bool AcceptsTabFocus(const TControl& control) {
  return (WidgetOf(control)->focusPolicy() & Qt::TabFocus) != 0;
}

bool CanTakeFocus(const TControl& control) {
  const QWidget* widget = WidgetOf(control);
  return widget->isEnabled() && widget->isVisibleTo(widget->window());
}

}  // namespace toolkit::internal
