#include "toolkit/internal/look.h"

#include <QApplication>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include "toolkit/font.h"
#include "toolkit/internal/convert.h"

namespace toolkit::internal {
namespace {

// A button's face: a flat fill inside a two-pixel bevel, raised, or sunk while it is down.
// Straight lines: Fusion's antialiased rounded faces took a third of the window's first paint.
void DrawPlainBevel(const QStyleOption& option, QPainter& painter) {
  const QPalette& palette = option.palette;
  const bool down = (option.state & (QStyle::State_Sunken | QStyle::State_On)) != 0;
  const bool hovered =
      (option.state & QStyle::State_MouseOver) != 0 && (option.state & QStyle::State_Enabled) != 0;
  const QRect r = option.rect;
  const QColor face = palette.color(QPalette::Button);
  painter.fillRect(r, hovered && !down ? face.lighter(104) : face);
  const auto frame = [&painter](QRect box, const QColor& top_left, const QColor& bottom_right) {
    painter.setPen(top_left);
    painter.drawLine(box.topLeft(), box.topRight());
    painter.drawLine(box.topLeft(), box.bottomLeft());
    painter.setPen(bottom_right);
    painter.drawLine(box.bottomLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomRight());
  };
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  if (down) {
    frame(r, palette.color(QPalette::Shadow), palette.color(QPalette::Light));
    frame(r.adjusted(1, 1, -1, -1), palette.color(QPalette::Dark),
          palette.color(QPalette::Midlight));
  } else {
    frame(r, palette.color(QPalette::Light), palette.color(QPalette::Shadow));
    frame(r.adjusted(1, 1, -1, -1), palette.color(QPalette::Midlight),
          palette.color(QPalette::Dark));
  }
  painter.restore();
}

// Fusion, except that a group box is a plain thin frame with no fill of its own (Fusion
// darkens the interior a little, so a white panel would not be white), buttons have a plain
// bevel, and mnemonic underlines always show.
class ProgramStyle : public QProxyStyle {
 public:
  ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element == PE_PanelButtonCommand && option != nullptr) {
      DrawPlainBevel(*option, *painter);
      return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
  }

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override {
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || box == nullptr) {
      QProxyStyle::drawComplexControl(control, option, painter, widget);
      return;
    }
    const QRect label = subControlRect(CC_GroupBox, box, SC_GroupBoxLabel, widget);
    const int top = box->text.isEmpty() ? 0 : label.center().y();
    const QRect frame = box->rect.adjusted(0, top, -2, -2);
    painter->save();
    if (!box->text.isEmpty()) {
      // The caption interrupts the frame line.
      const int text_width = box->fontMetrics.size(Qt::TextShowMnemonic, box->text).width();
      const QRect gap(label.left() - 2, label.top(), text_width + 4, label.height());
      painter->setClipRegion(QRegion(box->rect).subtracted(gap));
    }
    painter->setPen(box->palette.color(QPalette::Dark));
    painter->drawRect(frame);
    painter->setPen(box->palette.color(QPalette::Light));
    painter->drawRect(frame.translated(1, 1));
    painter->setClipping(false);
    if (!box->text.isEmpty()) {
      drawItemText(painter, label, Qt::TextShowMnemonic | Qt::AlignLeft | Qt::AlignVCenter,
                   box->palette, box->state & State_Enabled, box->text, QPalette::WindowText);
    }
    painter->restore();
  }

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_UnderlineShortcut) {
      return 1;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

QPalette ProgramPalette() {
  QPalette palette;
  const auto set = [&palette](QPalette::ColorRole role, const QColor& enabled,
                              const QColor& disabled) {
    palette.setColor(QPalette::Active, role, enabled);
    palette.setColor(QPalette::Inactive, role, enabled);
    palette.setColor(QPalette::Disabled, role, disabled);
  };
  const QColor black(0, 0, 0);
  const QColor white(255, 255, 255);
  set(QPalette::Window, kFace, kFace);
  set(QPalette::WindowText, kWindowText, kDisabledText);
  set(QPalette::Base, white, kDisabledBase);
  set(QPalette::AlternateBase, QColor(245, 245, 245), kDisabledBase);
  set(QPalette::Text, black, kDisabledText);
  set(QPalette::PlaceholderText, kDisabledText, kDisabledText);
  set(QPalette::Button, kFace, kFace);
  set(QPalette::ButtonText, black, kDisabledText);
  set(QPalette::BrightText, white, white);
  set(QPalette::Light, white, white);
  set(QPalette::Midlight, QColor(227, 227, 227), QColor(227, 227, 227));
  set(QPalette::Mid, QColor(200, 200, 200), QColor(200, 200, 200));
  set(QPalette::Dark, QColor(160, 160, 160), QColor(160, 160, 160));
  set(QPalette::Shadow, QColor(105, 105, 105), QColor(105, 105, 105));
  set(QPalette::Highlight, QColor(0, 120, 215), QColor(200, 200, 200));
  set(QPalette::HighlightedText, white, kDisabledText);
  set(QPalette::Link, QColor(0, 0, 255), kDisabledText);
  set(QPalette::LinkVisited, QColor(128, 0, 128), kDisabledText);
  set(QPalette::ToolTipBase, QColor(255, 255, 225), QColor(255, 255, 225));
  set(QPalette::ToolTipText, black, black);
  return palette;
}

}  // namespace

void EnsureProgramLook() {
  static QPointer<QCoreApplication> done_for;
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (app == nullptr || done_for == app) {
    return;
  }
  done_for = app;
  QApplication::setStyle(new ProgramStyle);
  QApplication::setPalette(ProgramPalette());
  // Every control starts with the default font; as the application's font it is the only
  // one Qt resolves at start, not the desktop's font as well.
  QApplication::setFont(ToQFont(TFont{}));
  // Fusion keeps its drawings in Qt's pixmap cache, which then wakes the program half a
  // minute later to trim itself, also while nothing happens. These few controls draw fast
  // enough without it.
  QPixmapCache::setCacheLimit(0);
}

}  // namespace toolkit::internal
