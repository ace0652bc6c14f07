#include "toolkit/qt/look.h"

#include <QApplication>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTransform>
#include <algorithm>
#include <vector>

#include "toolkit/font.h"
#include "toolkit/qt/convert.h"
#include "toolkit/shared/bevel.h"

namespace toolkit::internal {
namespace {

// Paints in whole device pixels. The rectangle of a control is taken to the device and its
// edges rounded there; a line of one pixel is then round(scale) device pixels thick, the same
// on every side. Qt's own one-pixel lines at 1.5 or 2 are rounded one by one, so a control's
// right and bottom lines come out thinner and leave a seam of its face beyond them.
class DevicePixels {
 public:
  DevicePixels(QPainter& painter, const QRect& logical) : painter_(painter) {
    const QTransform to_device = painter.deviceTransform();
    const QRectF mapped = to_device.mapRect(QRectF(logical));
    box_ = {qRound(mapped.left()), qRound(mapped.top()), qRound(mapped.right()),
            qRound(mapped.bottom())};
    line_ = std::max(1, qRound(to_device.m11()));
    painter_.save();
    painter_.setWorldTransform(to_device.inverted() * painter_.worldTransform());
    painter_.setRenderHint(QPainter::Antialiasing, false);
  }
  ~DevicePixels() { painter_.restore(); }
  DevicePixels(const DevicePixels&) = delete;
  DevicePixels& operator=(const DevicePixels&) = delete;

  // The control's rectangle on the device.
  const look::Box& Box() const { return box_; }
  QRect Rect() const { return ToQRect(box_); }
  int Line() const { return line_; }

  void Fill(const QRect& box, const QColor& color) { painter_.fillRect(box, color); }

  // The boxes of the look's geometry, each in its shade's colour role of the palette.
  void Fill(const std::vector<look::ShadedBox>& boxes, const QPalette& palette) {
    for (const auto& [box, shade] : boxes) {
      Fill(ToQRect(box), palette.color(Role(shade)));
    }
  }

  // A solid triangle pointing up, down, left or right, four lines from base to tip, centred
  // in the box.
  void Arrow(const QRect& box, Qt::ArrowType direction, const QColor& color) {
    constexpr int kRows = 4;
    const bool vertical = direction == Qt::UpArrow || direction == Qt::DownArrow;
    const QPoint centre = box.center();
    for (int row = 0; row < kRows; ++row) {
      // Row 0 is the tip.
      const int half = row * line_;
      const int depth = (direction == Qt::UpArrow || direction == Qt::LeftArrow)
                            ? row - kRows / 2
                            : kRows / 2 - 1 - row;
      if (vertical) {
        Fill({centre.x() - half, centre.y() + depth * line_, 2 * half + line_, line_}, color);
      } else {
        Fill({centre.x() + depth * line_, centre.y() - half, line_, 2 * half + line_}, color);
      }
    }
  }

 private:
  static QRect ToQRect(const look::Box& box) {
    return {box.left, box.top, box.right - box.left, box.bottom - box.top};
  }

  static QPalette::ColorRole Role(look::Shade shade) {
    switch (shade) {
      case look::Shade::kFace:
        return QPalette::Button;
      case look::Shade::kLight:
        return QPalette::Light;
      case look::Shade::kMidlight:
        return QPalette::Midlight;
      case look::Shade::kDark:
        return QPalette::Dark;
      case look::Shade::kShadow:
        return QPalette::Shadow;
      case look::Shade::kCaption:
        break;
    }
    return QPalette::ButtonText;
  }

  QPainter& painter_;
  look::Box box_;
  int line_;
};

// A flat face inside a two-line bevel, raised, or sunk while it is down.
// Straight lines: Fusion's antialiased rounded faces took a third of the window's first paint.
void DrawBevel(QPainter& painter, const QRect& rect, const QPalette& palette, bool down,
               bool hovered) {
  DevicePixels device(painter, rect);
  QPalette shades = palette;
  if (hovered && !down) {
    shades.setColor(QPalette::Button, palette.color(QPalette::Button).lighter(104));
  }
  device.Fill(look::Bevel(device.Box(), device.Line(), down), shades);
}

void DrawPlainBevel(const QStyleOption& option, QPainter& painter) {
  const bool down = (option.state & (QStyle::State_Sunken | QStyle::State_On)) != 0;
  const bool hovered =
      (option.state & QStyle::State_MouseOver) != 0 && (option.state & QStyle::State_Enabled) != 0;
  DrawBevel(painter, option.rect, option.palette, down, hovered);
}

// The keyboard focus on a button: a dotted line in the caption's colour inside the bevel,
// one line clear of it, around the caption.
void DrawFocusMark(const QStyleOption& option, QPainter& painter) {
  DevicePixels device(painter, option.rect);
  device.Fill(look::FocusMark(device.Box(), device.Line()), option.palette);
}

// A group box's frame: a dark line with a light one a pixel below and to the right of it,
// so that it looks cut into the panel.
void DrawEtchedFrame(QPainter& painter, const QRect& rect, const QPalette& palette) {
  DevicePixels device(painter, rect);
  device.Fill(look::EtchedFrame(device.Box(), device.Line()), palette);
}

// The groove of a scroll bar: darker than the raised handle and arrow buttons in it, so that
// the handle stands out as on a desktop's ordinary scroll bars; the part pressed to page
// darker still.
const QColor kGroove{200, 200, 200};
const QColor kGroovePressed{160, 160, 160};

void DrawScrollBar(const QStyle& style, const QStyleOptionSlider& bar, QPainter& painter,
                   const QWidget* widget) {
  const auto rect = [&](QStyle::SubControl part) {
    return style.subControlRect(QStyle::CC_ScrollBar, &bar, part, widget);
  };
  const auto pressed = [&bar](QStyle::SubControl part) {
    return (bar.activeSubControls & part) != 0 && (bar.state & QStyle::State_Sunken) != 0;
  };
  const bool enabled = (bar.state & QStyle::State_Enabled) != 0;
  {
    DevicePixels groove(painter, rect(QStyle::SC_ScrollBarGroove));
    groove.Fill(groove.Rect(), kGroove);
  }
  for (const QStyle::SubControl page : {QStyle::SC_ScrollBarSubPage, QStyle::SC_ScrollBarAddPage}) {
    if (pressed(page)) {
      DevicePixels device(painter, rect(page));
      device.Fill(device.Rect(), kGroovePressed);
    }
  }
  if (enabled && bar.maximum > bar.minimum) {
    DrawBevel(painter, rect(QStyle::SC_ScrollBarSlider), bar.palette, false, false);
  }
  const bool horizontal = bar.orientation == Qt::Horizontal;
  const struct {
    QStyle::SubControl part;
    Qt::ArrowType direction;
  } buttons[] = {{QStyle::SC_ScrollBarSubLine, horizontal ? Qt::LeftArrow : Qt::UpArrow},
                 {QStyle::SC_ScrollBarAddLine, horizontal ? Qt::RightArrow : Qt::DownArrow}};
  for (const auto& button : buttons) {
    const QRect box = rect(button.part);
    const bool down = pressed(button.part);
    DrawBevel(painter, box, bar.palette, down, false);
    DevicePixels device(painter, box);
    // A pressed button's arrow moves with its face, a line down and to the right.
    const int shift = down ? device.Line() : 0;
    device.Arrow(
        device.Rect().translated(shift, shift), button.direction,
        enabled ? bar.palette.color(QPalette::Active, QPalette::ButtonText) : kDisabledText);
  }
}

// Fusion, except that a group box is a plain thin frame with no fill of its own (Fusion
// darkens the interior a little, so a white panel would not be white), buttons have a plain
// bevel and a dotted focus mark, scroll bars are raised handles and arrow buttons in a darker
// groove, and mnemonic underlines always show. Bevels and frames are drawn in whole device
// pixels, so that they are even at any scale factor.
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

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element != CE_PushButton || button == nullptr) {
      QProxyStyle::drawControl(element, option, painter, widget);
      return;
    }
    // Fusion's button, except for the focus: Fusion marks it only after a key has moved it,
    // in a colour of its own; here the focused button always shows it.
    proxy()->drawControl(CE_PushButtonBevel, button, painter, widget);
    QStyleOptionButton label = *button;
    label.rect = proxy()->subElementRect(SE_PushButtonContents, button, widget);
    proxy()->drawControl(CE_PushButtonLabel, &label, painter, widget);
    if ((button->state & State_HasFocus) != 0 && (button->state & State_Enabled) != 0) {
      DrawFocusMark(*button, *painter);
    }
  }

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override {
    if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        control == CC_ScrollBar && bar != nullptr) {
      DrawScrollBar(*proxy(), *bar, *painter, widget);
      return;
    }
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || box == nullptr) {
      QProxyStyle::drawComplexControl(control, option, painter, widget);
      return;
    }
    const QRect label = subControlRect(CC_GroupBox, box, SC_GroupBoxLabel, widget);
    const int top = box->text.isEmpty() ? 0 : label.center().y();
    painter->save();
    if (!box->text.isEmpty()) {
      // The caption interrupts the frame line.
      const int text_width = box->fontMetrics.size(Qt::TextShowMnemonic, box->text).width();
      const QRect gap(label.left() - 2, label.top(), text_width + 4, label.height());
      painter->setClipRegion(QRegion(box->rect).subtracted(gap));
    }
    DrawEtchedFrame(*painter, box->rect.adjusted(0, top, 0, 0), box->palette);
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
  const QColor light = ToQRgb(look::kLight);
  const QColor midlight = ToQRgb(look::kMidlight);
  const QColor dark = ToQRgb(look::kDark);
  const QColor shadow = ToQRgb(look::kShadow);
  set(QPalette::Window, kFace, kFace);
  set(QPalette::WindowText, kWindowText, kDisabledText);
  set(QPalette::Base, kBase, kDisabledBase);
  set(QPalette::AlternateBase, QColor(245, 245, 245), kDisabledBase);
  set(QPalette::Text, black, kDisabledText);
  set(QPalette::PlaceholderText, kDisabledText, kDisabledText);
  set(QPalette::Button, kFace, kFace);
  set(QPalette::ButtonText, black, kDisabledText);
  set(QPalette::BrightText, white, white);
  set(QPalette::Light, light, light);
  set(QPalette::Midlight, midlight, midlight);
  set(QPalette::Mid, QColor(200, 200, 200), QColor(200, 200, 200));
  set(QPalette::Dark, dark, dark);
  set(QPalette::Shadow, shadow, shadow);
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
