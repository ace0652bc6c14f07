#include "toolkit/qt/qt_messages.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "toolkit/qt/ending.h"
#include "toolkit/qt/platform_start.h"
#include "toolkit/qt/x11_connection_watch.h"

namespace toolkit::internal {
namespace {

PlatformStartLog* platform_start = nullptr;

struct Ending {
  std::string_view said;  // a part of the message, in Qt's or a library's own words
  std::string_view reason;
};

// Messages after which the program cannot go on, the first that matches counting. The memory
// ones come before a null image, a glyph that is not drawn or a crash; the display ones right
// before the platform plugin's own exit, which would otherwise run the static destructors
// under live windows. The X11 connection also breaks when libxcb runs out of memory (error 3).
constexpr std::array kEndings{
    Ending{"The X11 connection broke (error 3)", kOutOfMemory},
    Ending{"Cannot allocate memory", kOutOfMemory},
    Ending{"out of memory", kOutOfMemory},
    Ending{"Out of memory", kOutOfMemory},
    Ending{"load glyph failed err=40", kOutOfMemory},  // FreeType's Out_Of_Memory
    Ending{"Thread creation error", "не удалось запустить поток: недостаточно памяти"},
    Ending{"The X11 connection broke", kX11ConnectionLost},
    Ending{"The Wayland connection broke", "соединение с дисплеем Wayland потеряно"},
    Ending{"The Wayland connection experienced a fatal error",
           "соединение с дисплеем Wayland потеряно"},
};

std::optional<std::string_view> EndingFor(std::string_view message) {
  for (const Ending& ending : kEndings) {
    if (message.find(ending.said) != std::string_view::npos) {
      return ending.reason;
    }
  }
  return std::nullopt;
}

void HandleQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  const QByteArray bytes = text.toLocal8Bit();
  const std::string_view message(bytes.constData(), static_cast<size_t>(bytes.size()));
  if (const auto reason = EndingFor(message)) {
    EndWith(*reason);
  }
  if (platform_start != nullptr) {
    if (type == QtFatalMsg) {
      EndWith(platform_start->FailureReason());
    }
    platform_start->Note(context.category != nullptr ? context.category : "", message);
    return;
  }
  if (type == QtFatalMsg) {
    RestoreStandardError();  // silenced still, under a memory limit, while the program starts
    std::fprintf(stderr, "%s: %s\n", ProgramName(), bytes.constData());
    std::fflush(stderr);
    std::abort();
  }
}

}  // namespace

void InstallQtMessageHandler() {
  qInstallMessageHandler(HandleQtMessage);
}

void BeginPlatformStart() {
  platform_start = new PlatformStartLog;
}

void EndPlatformStart() {
  delete platform_start;
  platform_start = nullptr;
}

}  // namespace toolkit::internal
