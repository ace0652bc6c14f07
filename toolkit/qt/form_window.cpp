#include "toolkit/qt/form_window.h"

#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWindow>

#include "toolkit/shared/scroll_into_view.h"

namespace toolkit::internal {

namespace {

void ScrollBarTo(QScrollBar& bar, int start, int length, int view) {
  bar.setValue(ScrollAxisTo(Span{bar.value(), view}, Span{start, length}));
}

Extent ToExtent(QSize size) {
  return {size.width(), size.height()};
}

}  // namespace

FormWindow::FormWindow()
    : scroll_area_(new QScrollArea(this)), content_(new QWidget), extent_(0, 0) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(scroll_area_);
  scroll_area_->setFrameShape(QFrame::NoFrame);
  scroll_area_->setFocusPolicy(Qt::NoFocus);
  scroll_area_->setWidgetResizable(true);
  scroll_area_->setWidget(content_);
  content_->setAutoFillBackground(true);
}

void FormWindow::SetIcon(const QStringList& png_files) {
  QIcon icon;
  for (const QString& file : png_files) {
    // Read as PNG: left to guess, Qt asks every image format plugin whether it knows the file,
    // and so loads them all. Kept in the file's own format: made premultiplied and back on its
    // way to the window manager, a nearly transparent pixel would change.
    icon.addPixmap(QPixmap::fromImage(QImage(file, "png"), Qt::NoFormatConversion));
  }
  setWindowIcon(icon);
}

void FormWindow::ScrollIntoView(const QWidget& widget) {
  const QRect rect(widget.mapTo(content_, QPoint(0, 0)), widget.size());
  const QSize view = scroll_area_->viewport()->size();
  ScrollBarTo(*scroll_area_->horizontalScrollBar(), rect.left(), rect.width(), view.width());
  ScrollBarTo(*scroll_area_->verticalScrollBar(), rect.top(), rect.height(), view.height());
}

void FormWindow::SetOuterPosition(QPoint position) {
  outer_position_ = position;
  if (isVisible()) {
    move(position);
  } else {
    Fit(QMargins());
  }
}

void FormWindow::SetOuterSize(QSize size) {
  outer_size_ = size;
  if (!isVisible()) {
    Fit(QMargins());
  }
}

void FormWindow::SetExtent(QSize extent) {
  extent_ = extent;
  content_->setMinimumSize(extent);
  if (!isVisible() && outer_size_.isValid()) {
    Fit(QMargins());
  }
}

WindowFit FormWindow::FitFor(QMargins frame) const {
  const QSize decoration = QSize(0, 0).grownBy(frame);
  const QPoint corner = outer_position_.value_or(pos());
  return {{corner.x(), corner.y()},
          ToExtent(outer_size_),
          ToExtent(size() + decoration),
          ToExtent(extent_),
          ToExtent(decoration)};
}

QRect FormWindow::FittedFrame(QMargins frame) const {
  const WindowFit fit = FitFor(frame);
  const QScreen* on = screen();
  if (on == nullptr) {
    const Extent outer = WantedOuter(fit);
    return {fit.corner.x, fit.corner.y, outer.width, outer.height};
  }
  const QRect available = on->availableGeometry();
  const Rect fitted = internal::FittedFrame(
      fit, {available.left(), available.top(), available.width(), available.height()});
  return {fitted.left, fitted.top, fitted.width, fitted.height};
}

void FormWindow::Fit(QMargins frame) {
  const QRect outer = FittedFrame(frame);
  // Unasked, a window that is not shown yet is left where the window manager puts it.
  if ((outer_position_ || isVisible()) && outer.topLeft() != pos()) {
    move(outer.topLeft());  // a window's position is that of its frame
  }
  const QSize client = outer.size().shrunkBy(frame);
  if (client != size()) {
    resize(client);
  }
}

void FormWindow::FitToFrame() {
  // A maximised window has the size its window manager gives; fitted once it is restored.
  if (fitted_to_frame_ || windowHandle() == nullptr || isMaximized() || isFullScreen()) {
    return;
  }
  const QMargins frame = windowHandle()->frameMargins();
  if (frame.isNull()) {
    return;  // not decorated (yet, or never: then outer size and client size are the same)
  }
  fitted_to_frame_ = true;
  Fit(frame);
}

void FormWindow::setVisible(bool visible) {
  if (visible && !shown_before_) {
    shown_before_ = true;
    // A Wayland compositor tells a client neither its panels nor where it places the window;
    // it sizes a maximised window to its free area, from the first configure on, so the state
    // goes with the window's first appearance.
    const QScreen* on = screen();
    if (on != nullptr && QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
      const QSize room = on->availableGeometry().size();
      const Extent wanted = WantedOuter(FitFor(QMargins()));
      if (wanted.width > room.width() || wanted.height > room.height()) {
        setWindowState(windowState() | Qt::WindowMaximized);
      }
    }
  }
  QWidget::setVisible(visible);
}

bool FormWindow::focusNextPrevChild(bool next) {
  if (on_focus_next_prev_) {
    return on_focus_next_prev_(next);
  }
  return QWidget::focusNextPrevChild(next);
}

bool FormWindow::event(QEvent* event) {
  const bool result = QWidget::event(event);
  switch (event->type()) {
    case QEvent::WindowActivate:
      // Qt sends this before it gives the focus to a widget of its own choosing.
      if (focusWidget() == nullptr && on_activated_without_focus_) {
        on_activated_without_focus_(!activated_before_);
      }
      activated_before_ = true;
      FitToFrame();
      break;
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
      if (isVisible()) {
        FitToFrame();
      }
      break;
    default:
      break;
  }
  return result;
}

}  // namespace toolkit::internal
