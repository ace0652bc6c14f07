/*
 * Deletes a control's widget when its back-end object goes, and names the widget after the
 * control.
 */
#include "toolkit/qt/native_control.h"

#include "toolkit/qt/convert.h"

namespace toolkit::internal {

QtNative::~QtNative() {
  delete widget_.data();
}

void QtNative::Attach(TControl& control) {
  widget_->setObjectName(ToQString(control.Name()));
}

}  // namespace toolkit::internal
