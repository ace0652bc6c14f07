// The parts of the application object that are the same on every back-end; each back-end
// gives Initialize and its event loop (toolkit/qt/application.cpp and its peer).
#include "toolkit/application.h"

#include "toolkit/shared/platform.h"

namespace toolkit {

TApplication Application;

int TApplication::Run() {
  int code = 0;
  if (!forms_.empty()) {
    forms_.front()->Show();
    code = internal::RunEventLoop();
  }
  Terminate();
  internal::EndEventLoop();
  return code;
}

void TApplication::Terminate() {
  // The forms' windows go while the window system's connection still exists.
  while (!forms_.empty()) {
    forms_.pop_back();
  }
}

}  // namespace toolkit
