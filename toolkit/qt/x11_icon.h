// The window icon as X11 window managers and task bars read it: the window's _NET_WM_ICON
// property, all sizes in one value. Given a QIcon, Qt's X11 platform makes that value as it
// creates the window, while the window waits to be mapped: it copies each image out of its
// pixmap and the whole value again each time it grows, into fresh memory whose first touch
// costs more than the copying. Made here from the decoded images instead, the value is built on
// the icon's own thread while the form's controls are made, and the window is only handed it.
#pragma once

#include <qwindowdefs.h>
#include <QImage>
#include <cstdint>
#include <vector>

struct xcb_connection_t;

namespace toolkit::internal {

class X11Icon {
 public:
  // On the application's X connection; one that is not OnX11() where the application runs on
  // another platform.
  static X11Icon OfApplication();

  bool OnX11() const { return connection_ != nullptr; }
  // Makes the value from the images and looks up the property's name on the server. May run on
  // a thread of its own: libxcb takes requests from any thread.
  void Prepare(const std::vector<QImage>& images);
  // Sets the property on the window (created; for a window manager to have it from the first
  // frame, not yet mapped) and lets go of the value.
  void GiveTo(WId window);

 private:
  xcb_connection_t* connection_ = nullptr;
  uint32_t atom_ = 0;
  std::vector<uint32_t> value_;
};

}  // namespace toolkit::internal
