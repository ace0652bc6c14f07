/*
 * Makes each named layout font once, as a function-local static built on the first call, and
 * returns a reference to it. The reference stays valid for the rest of the program, so controls
 * may keep it.
 */
#include "toolkit/color.h"
#include "ui/layout_types.h"

namespace ui {
namespace {

// Only height, weight and colour are set; any other field of the font keeps its default.
toolkit::TFont MakeFont(int height, bool bold, toolkit::TColor color) {
  toolkit::TFont font;
  font.height = height;
  font.bold = bold;
  font.color = color;
  return font;
}

}  // namespace

const toolkit::TFont& FontOf(TFontId id) {
  using namespace toolkit;
  static const TFont kWindow = MakeFont(11, false, clWindowText);
  static const TFont kPanel = MakeFont(24, true, clMaroon);
  static const TFont kTotalCaption = MakeFont(16, true, clMaroon);
  static const TFont kTotalField = MakeFont(32, true, clNavy);
  static const TFont kContestTitle = MakeFont(19, true, clBlue);
  static const TFont kScoringButton = MakeFont(11, false, clRed);
  static const TFont kOkButton = MakeFont(16, false, clRed);
  static const TFont kGaugeLabel = MakeFont(16, true, clNavy);
  static const TFont kResultButton = MakeFont(16, true, clWindowText);
  switch (id) {
    case TFontId::kWindow:
      return kWindow;
    case TFontId::kPanel:
      return kPanel;
    case TFontId::kTotalCaption:
      return kTotalCaption;
    case TFontId::kTotalField:
      return kTotalField;
    case TFontId::kContestTitle:
      return kContestTitle;
    case TFontId::kScoringButton:
      return kScoringButton;
    case TFontId::kOkButton:
      return kOkButton;
    case TFontId::kGaugeLabel:
      return kGaugeLabel;
    case TFontId::kResultButton:
      return kResultButton;
  }
  // Reached only for a value outside the listed ids; such a value gets the window font.
  return kWindow;
}

}  // namespace ui
