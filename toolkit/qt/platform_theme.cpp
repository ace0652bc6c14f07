#include "toolkit/qt/platform_theme.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QList>

namespace toolkit::internal {

void ChooseBuiltInPlatformTheme() {
  // Without desktop settings Qt adds only "generic" to the theme named here; with them it
  // would put "gtk3" first on GNOME's and its kin's desktops, and so load GTK's plugin.
  QGuiApplication::setDesktopSettingsAware(false);
  const QList<QByteArray> gtk_desktops{"GNOME", "X-CINNAMON", "UNITY", "MATE", "XFCE", "LXDE"};
  QByteArray theme = "generic";
  for (const QByteArray& desktop : qgetenv("XDG_CURRENT_DESKTOP").split(':')) {
    if (desktop == "KDE") {
      theme = "kde";
    } else if (gtk_desktops.contains(desktop)) {
      theme = "gnome";
    }
  }
  qputenv("QT_QPA_PLATFORMTHEME", theme);
}

}  // namespace toolkit::internal
