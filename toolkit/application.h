// The application object: Initialize, CreateForm, Run.
//
// The program passes no command line to Qt, so Qt's own options have no effect; Qt's
// environment variables (DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM, QT_SCALE_FACTOR) stay in
// force, but for QT_QPA_PLATFORMTHEME, which loads no theme plugin (the program draws its own
// look). When it cannot start on a display, loses its display or runs out of memory, it ends
// with one line that names the cause and exit code 1.
#pragma once

#include <memory>
#include <vector>

#include "toolkit/form.h"

namespace toolkit {

class TApplication {
 public:
  // Sets up Qt with the program's own name only.
  void Initialize(int argc, char** argv);
  // Makes a form of kind T into ref; the first form made is the main window.
  template <typename T>
  void CreateForm(T*& ref) {
    auto form = std::make_unique<T>();
    ref = form.get();
    forms_.push_back(std::move(form));
  }
  // Shows the main window and runs the event loop until it is closed; gives the exit code.
  int Run();
  // Destroys the forms; Run does this before it returns.
  void Terminate();

 private:
  std::vector<std::unique_ptr<TForm>> forms_;
};

extern TApplication Application;

}  // namespace toolkit
