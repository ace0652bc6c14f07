#include "toolkit/qt/push_button.h"

#include <QKeyEvent>

namespace toolkit::internal {

namespace {
bool IsPressKey(const QKeyEvent& event) {
  const int key = event.key();
  return (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) &&
         (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}
}  // namespace

PushButton::PushButton(QWidget* parent) : QPushButton(parent) {
  // Qt's auto-default buttons take Enter, but repeat while it is held and look like the
  // default button; these take Enter themselves instead.
  setAutoDefault(false);
  setDefault(false);
}

// A held key repeats. Qt marks the repeats, but on X11 only when the repeated press is
// already queued as it reads the release before it; otherwise the pair looks like a release
// and a new press, told apart only by their common time stamp. Some servers send the repeated
// presses without releases in between.
//
// While a screen reader listens to keys, Qt holds each key event back, asks the screen reader,
// and then delivers a copy that keeps the repeat mark but has no time stamp (0). Between such
// copies equal time stamps say nothing, so only events that carry a time stamp are compared;
// a copy counts as a repeat when Qt marked it or when its key is still held.
bool PushButton::IsRepeat(const QKeyEvent& event) const {
  if (event.isAutoRepeat() || held_keys_.contains(event.key())) {
    return true;
  }
  return event.timestamp() != 0 && event.nativeScanCode() != 0 && event.key() == released_key_ &&
         event.timestamp() == released_at_;
}

void PushButton::keyPressEvent(QKeyEvent* event) {
  if (!IsPressKey(*event)) {
    QPushButton::keyPressEvent(event);
    return;
  }
  event->accept();
  const bool repeat = IsRepeat(*event);
  held_keys_.insert(event->key());
  if (!repeat) {
    click();
  }
}

void PushButton::keyReleaseEvent(QKeyEvent* event) {
  if (!IsPressKey(*event)) {
    QPushButton::keyReleaseEvent(event);
    return;
  }
  event->accept();
  if (!event->isAutoRepeat()) {
    held_keys_.remove(event->key());
    released_key_ = event->key();
    released_at_ = event->timestamp();
  }
}

void PushButton::focusOutEvent(QFocusEvent* event) {
  // The release of a key held while the focus moves goes to another widget.
  held_keys_.clear();
  QPushButton::focusOutEvent(event);
}

}  // namespace toolkit::internal
