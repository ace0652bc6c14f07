// When a window's first frame has been painted: Qt paints a window in answer to its first
// expose, while it handles that, and the task then runs from the event loop.
#pragma once

#include <functional>

class QWidget;

namespace toolkit::internal {

// For a top-level widget that is being shown.
void AfterFirstFrame(QWidget& window, std::function<void()> task);

}  // namespace toolkit::internal
