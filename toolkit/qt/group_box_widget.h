// The QGroupBox behind TGroupBox. Its caption's mnemonic (Alt with the underlined letter)
// runs a handler of the toolkit's, in place of Qt's choice of the child to focus.
//
// Qt lays out a group box's whole title on every paint, and a caption may be a name of
// millions of characters: the title given to Qt is only the part of the caption that can
// show in the panel's width, so that a paint costs the same whatever the caption's length.
// The mnemonic still comes from the whole caption.
#pragma once

#include <QFontMetrics>
#include <QGroupBox>
#include <QKeySequence>
#include <QString>
#include <functional>

namespace toolkit::internal {

class GroupBoxWidget : public QGroupBox {
 public:
  explicit GroupBoxWidget(QWidget* parent);

  void SetOnMnemonic(std::function<void()> handler) { on_mnemonic_ = std::move(handler); }
  void SetCaption(const QString& caption);

 protected:
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Gives Qt the part of the caption that fits the current width and font.
  void ShowCaption();

  std::function<void()> on_mnemonic_;
  QString caption_;
  QKeySequence mnemonic_;
  int shown_for_width_ = -1;
  // The mnemonic's shortcut when the part shown lacks it, cut off before its letter.
  int own_shortcut_ = 0;
};

// The part of the text that can show when it is drawn `width` pixels wide: the shortest
// prefix found by doubling that is wider than that, with a margin of two line heights so that
// the cut stays out of reach of the shaping of the glyphs that show, cut between two grapheme
// clusters. The whole text when it fits. At most `kMaxUnitsPerPixel` UTF-16 units for each
// pixel of the width, so that a text of invisible characters is bounded too.
inline constexpr int kMaxUnitsPerPixel = 16;
QString VisiblePart(const QString& text, const QFontMetrics& metrics, int width);

}  // namespace toolkit::internal
