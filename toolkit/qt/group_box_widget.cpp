/*
 * Keeps a group box's title short by giving Qt only a prefix of the caption that fills its width,
 * cut again on a font change and on a width change. SetCaption stores the whole caption and its
 * mnemonic, then ShowCaption cuts it with VisiblePart. When the cut drops the mnemonic letter,
 * ShowCaption grabs that mnemonic as its own shortcut, so in either case event passes the Shortcut
 * event to the handler.
 */
#include "toolkit/qt/group_box_widget.h"

#include <QEvent>
#include <QFontMetrics>
#include <QTextBoundaryFinder>
#include <algorithm>

namespace toolkit::internal {

namespace {

// The first grapheme cluster boundary at or after the position.
qsizetype ClusterBoundaryFrom(const QString& text, qsizetype position) {
  if (position >= text.size()) {
    return text.size();
  }
  // Enough text after the position for any cluster a font can draw as one.
  constexpr qsizetype kLookAhead = 64;
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.constData(),
                             std::min(text.size(), position + kLookAhead));
  finder.setPosition(position);
  if (finder.isAtBoundary()) {
    return position;
  }
  const qsizetype next = finder.toNextBoundary();
  return next < 0 ? position : next;
}

}  // namespace

QString VisiblePart(const QString& text, const QFontMetrics& metrics, int width) {
  const int wanted = std::max(width, 0) + 2 * metrics.height();
  const qsizetype limit = qsizetype{kMaxUnitsPerPixel} * std::max(width, 1);
  // Lengths double from 16. With a width of 100 the limit is 1600, so the rounds are 16, 32, …
  // 1024, then min(2048, 1600): at most eight before that cut is returned.
  for (qsizetype length = 16;; length *= 2) {
    const qsizetype cut = ClusterBoundaryFrom(text, std::min(length, limit));
    if (cut >= text.size()) {
      return text;
    }
    const QString part = text.left(cut);
    if (length >= limit || metrics.size(Qt::TextShowMnemonic, part).width() > wanted) {
      return part;
    }
  }
}

GroupBoxWidget::GroupBoxWidget(QWidget* parent) : QGroupBox(parent) {
  setFocusPolicy(Qt::NoFocus);
}

void GroupBoxWidget::SetCaption(const QString& caption) {
  caption_ = caption;
  mnemonic_ = QKeySequence::mnemonic(caption);
  ShowCaption();
}

void GroupBoxWidget::ShowCaption() {
  shown_for_width_ = width();
  const QString part = VisiblePart(caption_, fontMetrics(), width());
  setTitle(part);
  // The old shortcut is released first, so each call leaves at most one grabbed.
  if (own_shortcut_ != 0) {
    releaseShortcut(own_shortcut_);
    own_shortcut_ = 0;
  }
  if (!mnemonic_.isEmpty() && QKeySequence::mnemonic(part).isEmpty()) {
    own_shortcut_ = grabShortcut(mnemonic_);
  }
}

bool GroupBoxWidget::event(QEvent* event) {
  // Qt would focus the child that had the focus last, and nothing when that one is disabled.
  if (event->type() == QEvent::Shortcut && on_mnemonic_) {
    on_mnemonic_();
    return true;
  }
  return QGroupBox::event(event);
}

void GroupBoxWidget::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange && !caption_.isEmpty()) {
    ShowCaption();
  }
  QGroupBox::changeEvent(event);
}

void GroupBoxWidget::resizeEvent(QResizeEvent* event) {
  // Only a change of width cuts the caption again; a change of height keeps the part shown.
  if (width() != shown_for_width_ && !caption_.isEmpty()) {
    ShowCaption();
  }
  QGroupBox::resizeEvent(event);
}

}  // namespace toolkit::internal
