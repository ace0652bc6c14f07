/*
 * A TLabel keeps its caption as given and passes a wide copy to its LabelWindow, which paints it.
 * Font and colour changes only ask for a repaint, because Paint reads the font and background each
 * time it runs.
 */
#include "toolkit/label.h"

#include "toolkit/win32/label_window.h"
#include "toolkit/win32/wide.h"

namespace toolkit {

namespace {
internal::LabelWindow& LabelOf(const TControl& control) {
  return static_cast<internal::LabelWindow&>(control.Native());
}
}  // namespace

TLabel::TLabel(TWinControl& parent, std::string name)
    : TControl(&parent, std::move(name),
               std::make_unique<internal::LabelWindow>(internal::ClientHwndOf(parent))) {
  // Runs the control's current font through SetFont once, at construction.
  SetFont(Font());
}

void TLabel::SetCaption(const std::string& caption) {
  caption_ = caption;
  LabelOf(*this).SetCaption(internal::Widen(caption));
}

void TLabel::FontChanged() {
  internal::NativeOf(*this).Repaint();
}

void TLabel::ColorChanged() {
  internal::NativeOf(*this).Repaint();
}

}  // namespace toolkit
