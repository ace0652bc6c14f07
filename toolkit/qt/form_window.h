// The top-level QWidget behind TForm. Its whole client area is a scroll area without frame or
// margins; the form's controls sit on the scrolled content widget, whose least size is their
// extent: made larger, the content fills the window; made smaller, scroll bars appear.
//
// Tab and Shift+Tab are answered by a handler of the toolkit's (the form's own tab chain), and
// so is the choice of the focus when the window becomes active without one (Qt would take the
// first widget made).
//
// The window opens at the outer place and size asked for, frame included, with a client area
// no smaller than the extent, where that fits into the available area of its screen (the
// screen less its panels); otherwise it is made to fit, and the client area scrolls. The
// window manager's frame is known only some time after the window is shown (on X11); the
// window is then fitted once more, with that frame. Where the platform knows no available area
// (Wayland: it is the whole screen there, and a client cannot place itself), a window too large
// for the screen opens maximised instead, which the compositor sizes to its free area.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

#include "toolkit/shared/window_fit.h"

class QScrollArea;

namespace toolkit::internal {

class FormWindow : public QWidget {
 public:
  FormWindow();

  QWidget* Content() const { return content_; }

  void SetOnFocusNextPrev(std::function<bool(bool)> handler) {
    on_focus_next_prev_ = std::move(handler);
  }
  // Runs when the window becomes active with no widget focused, before Qt picks one itself;
  // told whether it is the window's first activation.
  void SetOnActivatedWithoutFocus(std::function<void(bool first)> handler) {
    on_activated_without_focus_ = std::move(handler);
  }
  // The outer top-left corner wanted, frame included, in the screens' coordinates.
  void SetOuterPosition(QPoint position);
  // The outer size wanted, frame included.
  void SetOuterSize(QSize size);
  // The extent of the controls: the client area is never made smaller on opening, unless the
  // screen has no room for it.
  void SetExtent(QSize extent);
  // The icon, from its PNG image files, one size each.
  void SetIcon(const QStringList& png_files);
  // Scrolls the client area, as little as it takes, so that the whole of the widget (a
  // descendant of the content) is in view; where it is larger than the view, its top left.
  void ScrollIntoView(const QWidget& widget);

  // On its first showing on Wayland asks for the window maximised where it is too large for
  // the screen.
  void setVisible(bool visible) override;

 protected:
  bool focusNextPrevChild(bool next) override;
  bool event(QEvent* event) override;

 private:
  // What the window asks for and has now, with the given frame margins, to be fitted.
  WindowFit FitFor(QMargins frame) const;
  // The outer rectangle for the given frame margins, fitted into the available area.
  QRect FittedFrame(QMargins frame) const;
  void Fit(QMargins frame);
  void FitToFrame();

  QScrollArea* scroll_area_;
  QWidget* content_;
  std::function<bool(bool)> on_focus_next_prev_;
  std::function<void(bool first)> on_activated_without_focus_;
  bool activated_before_ = false;
  std::optional<QPoint> outer_position_;
  QSize outer_size_;
  QSize extent_;
  bool fitted_to_frame_ = false;
  bool shown_before_ = false;
};

}  // namespace toolkit::internal
