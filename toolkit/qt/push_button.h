// The QPushButton behind TButton: Space, Return and the keypad's Enter click it while it has
// the focus, once per press however long the key is held, and it is never drawn as a default
// button.
#pragma once

#include <QPushButton>
#include <QSet>

namespace toolkit::internal {

class PushButton : public QPushButton {
 public:
  explicit PushButton(QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  bool IsRepeat(const QKeyEvent& event) const;

  QSet<int> held_keys_;
  int released_key_ = 0;
  quint64 released_at_ = 0;
};

}  // namespace toolkit::internal
