// Which Qt platform theme the program takes. The program draws its own look (style, palette,
// fonts), so a theme plugin changes nothing it shows, and GNOME's (qt6-gtk-platformtheme,
// which starts GTK) triples its memory and slows its start by half. So it takes Qt's built-in
// theme for the desktop (GNOME's or KDE's keyboard scheme and icon theme, which the edits'
// context menu shows), or the generic one, whatever QT_QPA_PLATFORMTHEME asks for. The scale
// factor, the font rendering settings and the cursor blink come from the platform plugin and
// fontconfig, not from the theme.
#pragma once

namespace toolkit::internal {

// Before the QApplication is made.
void ChooseBuiltInPlatformTheme();

}  // namespace toolkit::internal
