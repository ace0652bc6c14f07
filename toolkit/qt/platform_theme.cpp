#include "toolkit/qt/platform_theme.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QStringList>

namespace toolkit::internal {
namespace {

// The keys of the installed theme plugins: a name among them would load the plugin.
QStringList ThemePluginKeys() {
  QStringList keys;
  for (const QString& path : QCoreApplication::libraryPaths()) {
    const QDir dir(path + QStringLiteral("/platformthemes"));
    for (const QString& file : dir.entryList(QDir::Files)) {
      const QJsonArray found = QPluginLoader(dir.filePath(file))
                                   .metaData()
                                   .value(QStringLiteral("MetaData"))
                                   .toObject()
                                   .value(QStringLiteral("Keys"))
                                   .toArray();
      for (const auto& key : found) {
        keys << key.toString().toLower();
      }
    }
  }
  return keys;
}

// Qt's built-in theme for the desktop in XDG_CURRENT_DESKTOP, as Qt itself picks it.
QString DesktopTheme() {
  static const QStringList gtk_desktops{"GNOME", "X-CINNAMON", "UNITY", "MATE", "XFCE", "LXDE"};
  const QString desktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
  if (desktop == QStringLiteral("KDE")) {
    return QStringLiteral("kde");
  }
  for (const QString& name : desktop.split(u':')) {
    if (gtk_desktops.contains(name)) {
      return QStringLiteral("gnome");
    }
  }
  return {};
}

}  // namespace

void ChooseBuiltInPlatformTheme() {
  static const QStringList built_in{"gnome", "kde", "generic"};
  // Without desktop settings Qt adds only "generic" to the theme asked for.
  QGuiApplication::setDesktopSettingsAware(false);
  const QStringList plugins = ThemePluginKeys();
  const QString asked = qEnvironmentVariable("QT_QPA_PLATFORMTHEME").toLower();
  for (const QString& name : {asked, DesktopTheme(), QStringLiteral("generic")}) {
    if (built_in.contains(name) && !plugins.contains(name)) {
      qputenv("QT_QPA_PLATFORMTHEME", name.toLatin1());
      return;
    }
  }
  qunsetenv("QT_QPA_PLATFORMTHEME");
}

}  // namespace toolkit::internal
