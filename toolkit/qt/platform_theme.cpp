#include "toolkit/qt/platform_theme.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QStringList>
#include <optional>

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
  static const QStringList built_in{"gnome", "kde"};
  // Without desktop settings Qt adds only "generic" to the theme asked for.
  QGuiApplication::setDesktopSettingsAware(false);
  const QString asked = qEnvironmentVariable("QT_QPA_PLATFORMTHEME").toLower();
  // Read only where GNOME's or KDE's theme is in question: a plugin that takes the name would be
  // loaded in place of the built-in theme.
  std::optional<QStringList> plugins;
  for (const QString& name : {asked, DesktopTheme()}) {
    if (name == QLatin1String("generic")) {
      break;
    }
    if (built_in.contains(name)) {
      if (!plugins) {
        plugins = ThemePluginKeys();
      }
      if (!plugins->contains(name)) {
        qputenv("QT_QPA_PLATFORMTHEME", name.toLatin1());
        return;
      }
    }
  }
  // Qt tries "generic" after the theme asked for, so a plugin that takes that name would be
  // loaded whatever is asked: which plugins there are changes nothing here.
  qputenv("QT_QPA_PLATFORMTHEME", "generic");
}

}  // namespace toolkit::internal
