// Which Qt platform theme the program takes. The program draws its own look (style, palette,
// fonts), so a theme plugin changes nothing it shows, and GNOME's (qt6-gtk-platformtheme,
// which starts GTK) triples its memory and slows its start by half. What the desktop gives
// that the program does use comes from elsewhere: the scale factor and the font rendering
// settings from the platform plugin (Xft resources, the Wayland output) and fontconfig, the
// cursor blink and double-click times from XSETTINGS through the X11 plugin. So the program
// takes Qt's built-in theme for the desktop (GNOME's or KDE's keyboard scheme and icon theme),
// or the generic one, and never a theme plugin.
#pragma once

namespace toolkit::internal {

// Before the QApplication is made.
void ChooseBuiltInPlatformTheme();

}  // namespace toolkit::internal
