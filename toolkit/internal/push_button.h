// The QPushButton behind TButton: Return and the keypad's Enter click it while it has the
// focus, once per press, and it is never drawn as a default button.
#pragma once

#include <QPushButton>

namespace toolkit::internal {

class PushButton : public QPushButton {
 public:
  explicit PushButton(QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace toolkit::internal
