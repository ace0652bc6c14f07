// The top-level QWidget behind TForm. Its whole client area is a scroll area without frame or
// margins; the form's controls sit on the scrolled content widget, whose least size is their
// extent: made larger, the content fills the window; made smaller, scroll bars appear.
//
// Tab and Shift+Tab are answered by a handler of the toolkit's (the form's own tab chain), and
// so is the choice of the focus when the window becomes active without one (Qt would take the
// first widget made).
// The outer size asked for includes the window manager's frame, which on X11 is known only
// some time after the window is shown; the client area is then fitted once.
#pragma once

#include <QSize>
#include <QStringList>
#include <QWidget>
#include <functional>

class QScrollArea;

namespace toolkit::internal {

class FormWindow : public QWidget {
 public:
  FormWindow();

  QWidget* Content() const { return content_; }
  QScrollArea* ScrollArea() const { return scroll_area_; }

  void SetOnFocusNextPrev(std::function<bool(bool)> handler) {
    on_focus_next_prev_ = std::move(handler);
  }
  // Runs when the window becomes active with no widget focused, before Qt picks one itself;
  // told whether it is the window's first activation.
  void SetOnActivatedWithoutFocus(std::function<void(bool first)> handler) {
    on_activated_without_focus_ = std::move(handler);
  }
  // The outer size wanted, frame included.
  void SetOuterSize(QSize size);
  // The extent of the controls: the client area is never made smaller on opening.
  void SetExtent(QSize extent);
  // Decoding the icon's PNG images takes a good part of the time to the first paint, and no one
  // looks for the icon before the window shows: the icon is made from its image files and
  // given to the window once the client area has been painted for the first time.
  void SetIconAfterFirstPaint(QStringList png_files);

 protected:
  bool focusNextPrevChild(bool next) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SetIconFrom(const QStringList& png_files);
  QSize WantedClientSize(QMargins frame) const;
  void FitToFrame();

  QScrollArea* scroll_area_;
  QWidget* content_;
  std::function<bool(bool)> on_focus_next_prev_;
  std::function<void(bool first)> on_activated_without_focus_;
  bool activated_before_ = false;
  QSize outer_size_;
  QSize extent_;
  bool fitted_to_frame_ = false;
  bool painted_ = false;
  QStringList pending_icon_files_;
};

}  // namespace toolkit::internal
