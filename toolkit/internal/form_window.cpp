#include "toolkit/internal/form_window.h"

#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace toolkit::internal {

FormWindow::FormWindow() : scroll_area_(new QScrollArea(this)), content_(new QWidget) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(scroll_area_);
  scroll_area_->setFrameShape(QFrame::NoFrame);
  scroll_area_->setFocusPolicy(Qt::NoFocus);
  scroll_area_->setWidgetResizable(true);
  scroll_area_->setWidget(content_);
  content_->setAutoFillBackground(true);
  content_->installEventFilter(this);
}

void FormWindow::SetIconAfterFirstPaint(QStringList png_files) {
  if (painted_) {
    SetIconFrom(png_files);
  } else {
    pending_icon_files_ = std::move(png_files);
  }
}

void FormWindow::SetIconFrom(const QStringList& png_files) {
  QIcon icon;
  for (const QString& file : png_files) {
    // Read as PNG and nothing else: left to guess, Qt asks every image format plugin
    // whether it knows the file, and so loads them all (GIF, ICO, JPEG with libjpeg).
    QImageReader reader(file, "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (!image.isNull()) {
      icon.addPixmap(QPixmap::fromImage(image));
    }
  }
  setWindowIcon(icon);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == content_ && event->type() == QEvent::Paint && !painted_) {
    painted_ = true;
    // Queued, so that the rest of the window is painted and on the screen first.
    QTimer::singleShot(0, this, [this] {
      if (!pending_icon_files_.isEmpty()) {
        SetIconFrom(std::exchange(pending_icon_files_, QStringList()));
      }
    });
  }
  return QWidget::eventFilter(watched, event);
}

void FormWindow::SetOuterSize(QSize size) {
  outer_size_ = size;
  if (!isVisible()) {
    resize(WantedClientSize(QMargins()));
  }
}

void FormWindow::SetExtent(QSize extent) {
  extent_ = extent;
  content_->setMinimumSize(extent);
  if (!isVisible() && outer_size_.isValid()) {
    resize(WantedClientSize(QMargins()));
  }
}

QSize FormWindow::WantedClientSize(QMargins frame) const {
  const QSize outer = outer_size_.isValid() ? outer_size_ : size();
  const int width = outer.width() - frame.left() - frame.right();
  const int height = outer.height() - frame.top() - frame.bottom();
  return {std::max(width, extent_.width()), std::max(height, extent_.height())};
}

void FormWindow::FitToFrame() {
  if (fitted_to_frame_ || !outer_size_.isValid() || windowHandle() == nullptr) {
    return;
  }
  const QMargins frame = windowHandle()->frameMargins();
  if (frame.isNull()) {
    return;  // not decorated (yet, or never: then outer size and client size are the same)
  }
  fitted_to_frame_ = true;
  resize(WantedClientSize(frame));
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
