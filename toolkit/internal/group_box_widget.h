// The QGroupBox behind TGroupBox. Its caption's mnemonic (Alt with the underlined letter)
// runs a handler of the toolkit's, in place of Qt's choice of the child to focus.
#pragma once

#include <QGroupBox>
#include <functional>

namespace toolkit::internal {

class GroupBoxWidget : public QGroupBox {
 public:
  explicit GroupBoxWidget(QWidget* parent);

  void SetOnMnemonic(std::function<void()> handler) { on_mnemonic_ = std::move(handler); }

 protected:
  bool event(QEvent* event) override;

 private:
  std::function<void()> on_mnemonic_;
};

}  // namespace toolkit::internal
