// TForm, a top-level window. Its controls sit on a client area that scrolls when the window is
// made smaller than the controls' extent; made larger, the controls keep their places and the
// form's colour fills the rest.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "toolkit/control.h"
#include "toolkit/timer.h"

namespace toolkit {

class TForm : public TWinControl {
 public:
  TForm();
  ~TForm() override;

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);

  // Where the window first opens, and its outer size including the window manager's frame.
  // The client area is never made smaller than the controls' extent on opening, unless the
  // screen has no room: the window then opens fitted into the screen's available area (less
  // its panels), moved or made smaller as it needs, and its client area scrolls.
  void SetPosition(int left, int top);
  void SetOuterSize(int width, int height);

  // The window's icon: the program's own, by the name it is installed under, in every size the
  // program carries. On Windows that is the icon of the .exe, whatever the name.
  void SetIcon(const std::string& name);

  // The control that takes the focus when the window opens.
  void SetActiveControl(TControl& control);
  // The focused control, or nullptr when none has the focus.
  TControl* FocusedControl() const;

  // Makes a timer that the form owns and destroys with itself.
  TTimer& AddTimer(std::string name);

  void Show();
  void Close();

 protected:
  void ColorChanged() override;

 private:
  friend class TControl;
  // Keeps the scrolled client area as large as the controls' extent.
  void UpdateExtent();
  bool FocusNextPrev(bool forward);

  std::string caption_;
  TControl* initial_focus_ = nullptr;
  int outer_width_ = 0;
  int outer_height_ = 0;
  std::vector<std::unique_ptr<TTimer>> timers_;
};

}  // namespace toolkit
