/*
 * Collects Qt's messages about platform plugins while the platform starts, and turns them into one
 * reason for the failure. Note records one attempt for each plugin that Qt reports as missing or
 * failed. A display refusal seen before such a failure is attached to that attempt. FailureReason
 * sorts the attempts into missing plugins, displays that did not answer and plugins that did not
 * start. For the last group it asks the dynamic loader itself why the library fails. A loader
 * error that points to lack of memory ends the sorting at once.
 */
#include "toolkit/qt/platform_start.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <cstdlib>

#include "toolkit/qt/ending.h"
#include "toolkit/qt/memory_limit.h"

namespace toolkit::internal {
namespace {

// An unset variable reads as empty, so callers test only empty().
std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// The quoted plugin name in "... platform plugin "NAME" ...".
std::string QuotedName(std::string_view message) {
  const auto open = message.find('"');
  // With no opening quote, close stays npos and the result is empty; for `plugin "xcb" ...` it is
  // "xcb".
  const auto close = open == std::string_view::npos ? open : message.find('"', open + 1);
  if (close == std::string_view::npos) {
    return {};
  }
  return std::string(message.substr(open + 1, close - open - 1));
}

bool IsWayland(const std::string& plugin) {
  // A prefix test: "wayland-egl" matches, "xwayland" does not.
  return plugin.rfind("wayland", 0) == 0;
}

// Why the library of an installed platform plugin did not load (a library it needs is missing,
// or there was no memory to map it), as the dynamic loader says; empty when it loads.
std::string LoadError(const std::string& plugin) {
  QStringList folders;
  const QString own = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
  if (!own.isEmpty()) {
    folders << own;
  }
  // QT_QPA_PLATFORM_PLUGIN_PATH is searched first, then each library path's platforms folder.
  for (const QString& path : QCoreApplication::libraryPaths()) {
    folders << path + QStringLiteral("/platforms");
  }
  const QString key = QString::fromStdString(plugin);
  for (const QString& folder : folders) {
    const QDir dir(folder);
    for (const QString& file : dir.entryList(QDir::Files)) {
      const QString path = dir.filePath(file);
      // Reads the plugin's metadata without loading it, to find the file whose keys include the
      // plugin's name.
      const QJsonArray keys = QPluginLoader(path)
                                  .metaData()
                                  .value(QStringLiteral("MetaData"))
                                  .toObject()
                                  .value(QStringLiteral("Keys"))
                                  .toArray();
      if (!keys.contains(key)) {
        continue;
      }
      // RTLD_NOLOAD first, so a library that Qt already holds counts as loading; otherwise a fresh
      // load decides.
      if (dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_NOLOAD) != nullptr ||
          dlopen(QFile::encodeName(path).constData(), RTLD_NOW) != nullptr) {
        return {};
      }
      // Only the first file whose keys match is checked.
      const char* error = dlerror();
      return error != nullptr ? error : "";
    }
  }
  return {};
}

bool SaysOutOfMemory(const std::string& error) {
  return error.find("failed to map segment") != std::string::npos ||
         error.find("Cannot allocate memory") != std::string::npos;
}

// Why a display did not answer, as far as the environment tells.
std::string RefusedDisplay(const std::string& plugin, bool wayland_tried) {
  if (IsWayland(plugin)) {
    const std::string name = Env("WAYLAND_DISPLAY");
    // Blames a missing XDG_RUNTIME_DIR unless WAYLAND_DISPLAY is an absolute path.
    if (Env("XDG_RUNTIME_DIR").empty() && (name.empty() || name[0] != '/')) {
      return "XDG_RUNTIME_DIR не задан (для Wayland)";
    }
    // An unset WAYLAND_DISPLAY is named as wayland-0.
    return "композитор Wayland «" + (name.empty() ? std::string("wayland-0") : name) +
           "» не отвечает";
  }
  if (plugin == "xcb") {
    const std::string name = Env("DISPLAY");
    if (name.empty()) {
      // If a Wayland plugin was tried, its own entry already covers WAYLAND_DISPLAY, so only
      // DISPLAY is named.
      return Env("WAYLAND_DISPLAY").empty() && !wayland_tried
                 ? "не задан ни DISPLAY, ни WAYLAND_DISPLAY"
                 : "DISPLAY не задан";
    }
    return "X-сервер «" + name + "» не отвечает";
  }
  return "модуль платформы Qt «" + plugin + "» не нашёл свой дисплей";
}

std::string Joined(const std::vector<std::string>& parts, const char* separator) {
  std::string joined;
  for (const std::string& part : parts) {
    // The separator goes only between parts: {"a", "b"} with "; " gives "a; b".
    joined += (joined.empty() ? "" : separator) + part;
  }
  return joined;
}

}  // namespace

void PlatformStartLog::Note(std::string_view category, std::string_view message) {
  if (category == "qt.qpa.plugin") {
    const bool missing = message.find("Could not find the Qt platform plugin") == 0;
    const bool failed = message.find("Could not load the Qt platform plugin") == 0;
    if (missing || failed) {
      // A refusal counts only for a plugin that loaded, and is cleared so that it does not pass on
      // to the next attempt.
      attempts_.push_back({QuotedName(message), failed, failed && display_refused_});
      display_refused_ = false;
    }
    return;
  }
  // What the X11 and the Wayland plugin say when they find no display to connect to.
  if (message.find("could not connect to display") == 0 ||
      message.find("Failed to create wl_display") == 0) {
    // Checked for messages of any category.
    display_refused_ = true;
  }
}

std::string PlatformStartLog::FailureReason() const {
  std::vector<std::string> missing;
  std::vector<std::string> displays;
  std::vector<std::string> broken;
  bool wayland_tried = false;
  for (const Attempt& attempt : attempts_) {
    // A first pass, so that each display entry knows whether any Wayland plugin was tried, even
    // one later in the list.
    wayland_tried = wayland_tried || IsWayland(attempt.plugin);
  }
  for (const Attempt& attempt : attempts_) {
    if (!attempt.installed) {
      missing.push_back("нет модуля платформы Qt «" + attempt.plugin + "»");
    } else if (attempt.display_refused) {
      displays.push_back(RefusedDisplay(attempt.plugin, wayland_tried));
    } else {
      const std::string error = LoadError(attempt.plugin);
      if (SaysOutOfMemory(error)) {
        // The memory reason replaces the whole line, and the other parts are dropped.
        return kOutOfMemory;
      }
      broken.push_back("модуль платформы Qt «" + attempt.plugin + "» " +
                       (error.empty() ? "не запустился" : "не загружается: " + error));
    }
  }
  // The order of the line is missing plugins, then displays, then broken plugins. For example,
  // with wayland and xcb both refused and DISPLAY and WAYLAND_DISPLAY unset, it is "нет доступного
  // дисплея: композитор Wayland «wayland-0» не отвечает, DISPLAY не задан".
  std::vector<std::string> parts = missing;
  if (!displays.empty()) {
    parts.push_back("нет доступного дисплея: " + Joined(displays, ", "));
  }
  parts.insert(parts.end(), broken.begin(), broken.end());
  // libxcb reports a connection that found no memory as one the display refused, and Qt a
  // plugin that did: under a limit, the line says the limit too.
  if (const auto limit = AddressSpaceLimit(); limit && (!displays.empty() || !broken.empty())) {
    // The limit is not added when plugins are only missing.
    parts.push_back(AddressSpaceLimitNote(*limit));
  }
  if (parts.empty()) {
    // The line used when nothing was noted.
    return "нет доступного дисплея (DISPLAY или WAYLAND_DISPLAY)";
  }
  return Joined(parts, "; ");
}

}  // namespace toolkit::internal
