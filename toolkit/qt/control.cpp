/*
 * Implements TControl's geometry, enabled state, font, focus and accessible texts by reading and
 * writing the control's Qt widget, so these values come from the widget itself. The font is also
 * kept in font_, and each change to it is followed by the FontChanged hook.
 */
#include "toolkit/control.h"

#include <QWidget>

#include "toolkit/qt/convert.h"
#include "toolkit/qt/native_control.h"
#include "toolkit/shared/platform.h"

namespace toolkit {

namespace internal {

void PlaceNative(const TControl& control, int left, int top, int width, int height) {
  WidgetOf(control)->setGeometry(left, top, width, height);
}

}  // namespace internal

// Relative to the parent widget, as Qt's x() and y() are.
int TControl::Left() const {
  return internal::WidgetOf(*this)->x();
}

int TControl::Top() const {
  return internal::WidgetOf(*this)->y();
}
int TControl::Width() const {
  return internal::WidgetOf(*this)->width();
}
int TControl::Height() const {
  return internal::WidgetOf(*this)->height();
}

bool TControl::Enabled() const {
  return internal::WidgetOf(*this)->isEnabled();
}

void TControl::SetEnabled(bool enabled) {
  QWidget* widget = internal::WidgetOf(*this);
  if (!enabled) {
    // Qt would hand the focus on to the next widget; here no control keeps it.
    QWidget* focus = widget->window()->focusWidget();
    // Cleared when the focus is on the control itself or on any widget inside it, such as a child
    // of a disabled panel.
    if (focus != nullptr && (focus == widget || widget->isAncestorOf(focus))) {
      focus->clearFocus();
    }
  }
  widget->setEnabled(enabled);
}

void TControl::SetFont(const TFont& font) {
  font_ = font;
  internal::WidgetOf(*this)->setFont(internal::ToQFont(font));
  // Runs after the widget has the new font, so an override only has to update palette colours.
  FontChanged();
}

bool TControl::Focused() const {
  return internal::WidgetOf(*this)->hasFocus();
}

void TControl::SetFocus() {
  // OtherFocusReason marks the focus as set by the program, not by Tab or the mouse.
  internal::WidgetOf(*this)->setFocus(Qt::OtherFocusReason);
}

void TControl::SetAccessibleName(const std::string& name) {
  internal::WidgetOf(*this)->setAccessibleName(internal::ToQString(name));
}

void TControl::SetAccessibleDescription(const std::string& description) {
  internal::WidgetOf(*this)->setAccessibleDescription(internal::ToQString(description));
}

}  // namespace toolkit
