// The application object, seen from outside: a program built on it (app_probe) started with
// chosen environments and command lines. It ignores Qt's command-line options, writes nothing
// in normal use, shows its first form and ends with 0 when that is closed; when it cannot start
// on a display or runs out of memory it says why in one line and ends with 1, not a crash; and
// it loads no platform theme plugin, whatever the desktop or the environment asks for.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Outcome {
  QProcess::ExitStatus status = QProcess::CrashExit;
  int code = -1;
  std::string out;
  std::string err;
  std::map<std::string, std::string> report;
};

Outcome RunProbe(const QProcessEnvironment& environment, const QStringList& arguments = {}) {
  QTemporaryDir dir;
  const QString report_file = dir.filePath(QStringLiteral("report"));
  QProcessEnvironment env = environment;
  env.insert(QStringLiteral("PROBE_REPORT"), report_file);
  QProcess process;
  process.setProcessEnvironment(env);
  process.start(QStringLiteral(QS_APP_PROBE), arguments);
  Outcome outcome;
  if (!process.waitForFinished(20000)) {
    process.kill();
    process.waitForFinished();
    return outcome;
  }
  outcome.status = process.exitStatus();
  outcome.code = process.exitCode();
  outcome.out = process.readAllStandardOutput().toStdString();
  outcome.err = process.readAllStandardError().toStdString();
  QFile file(report_file);
  if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    for (const QByteArray& line : file.readAll().split('\n')) {
      const int eq = line.indexOf('=');
      if (eq > 0) {
        outcome.report[line.left(eq).toStdString()] = line.mid(eq + 1).toStdString();
      }
    }
  }
  return outcome;
}

// No display, no desktop, and a runtime folder of the test's own, where no compositor listens.
QProcessEnvironment WithoutDisplay() {
  static const QTemporaryDir runtime;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE",
                           "XDG_CURRENT_DESKTOP", "QT_QPA_PLATFORMTHEME"}) {
    env.remove(QString::fromLatin1(name));
  }
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
  return env;
}

QProcessEnvironment Offscreen() {
  QProcessEnvironment env = WithoutDisplay();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  return env;
}

// A variable and its value; a null value removes it.
using Setting = std::pair<const char*, const char*>;

QProcessEnvironment With(QProcessEnvironment env, const std::vector<Setting>& settings) {
  for (const auto& [name, value] : settings) {
    if (value == nullptr) {
      env.remove(QString::fromLatin1(name));
    } else {
      env.insert(QString::fromLatin1(name), QString::fromUtf8(value));
    }
  }
  return env;
}

struct StartFailureCase {
  const char* name;
  std::vector<Setting> settings;  // over an environment without any display
  const char* line;               // what the probe says, after its name
};

void PrintTo(const StartFailureCase& c, std::ostream* out) {
  *out << c.name;
}

class StartFailureTest : public ::testing::TestWithParam<StartFailureCase> {};

TEST_P(StartFailureTest, NamesWhatIsMissingInOneLineAndExitsWithOne) {
  const Outcome outcome = RunProbe(With(WithoutDisplay(), GetParam().settings));
  EXPECT_EQ(outcome.status, QProcess::NormalExit);  // no crash, no core dump
  EXPECT_EQ(outcome.code, 1);
  EXPECT_EQ(outcome.out, "");
  EXPECT_EQ(outcome.err, std::string("toolkit_app_probe: ") + GetParam().line + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Platforms, StartFailureTest,
    ::testing::Values(
        StartFailureCase{"NoDisplayAtAll",
                         {},
                         "нет доступного дисплея: не задан ни DISPLAY, ни WAYLAND_DISPLAY"},
        StartFailureCase{"UnreachableX11Display",
                         {{"DISPLAY", ":99999"}},
                         "нет доступного дисплея: X-сервер «:99999» не отвечает"},
        StartFailureCase{"PluginThatIsNotInstalled",
                         {{"QT_QPA_PLATFORM", "nosuch"}},
                         "нет модуля платформы Qt «nosuch»"},
        StartFailureCase{"PluginNotInstalledThenNoX11Display",
                         {{"QT_QPA_PLATFORM", "nosuch;xcb"}},
                         "нет модуля платформы Qt «nosuch»; нет доступного дисплея: не задан ни "
                         "DISPLAY, ни WAYLAND_DISPLAY"},
        StartFailureCase{"WaylandWithoutCompositor",
                         {{"QT_QPA_PLATFORM", "wayland"}},
                         "нет доступного дисплея: композитор Wayland «wayland-0» не отвечает"},
        StartFailureCase{"NamedWaylandDisplayWithoutCompositor",
                         {{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", "quiz-none"}},
                         "нет доступного дисплея: композитор Wayland «quiz-none» не отвечает"},
        StartFailureCase{"WaylandWithoutRuntimeFolder",
                         {{"QT_QPA_PLATFORM", "wayland"}, {"XDG_RUNTIME_DIR", nullptr}},
                         "нет доступного дисплея: XDG_RUNTIME_DIR не задан (для Wayland)"},
        StartFailureCase{"WaylandSessionWithoutAnyDisplay",
                         {{"XDG_SESSION_TYPE", "wayland"}},
                         "нет доступного дисплея: композитор Wayland «wayland-0» не отвечает, "
                         "DISPLAY не задан"}),
    [](const auto& info) { return std::string(info.param.name); });

struct MemoryCase {
  const char* name;
  const char* how;  // PROBE_EXHAUST
};

void PrintTo(const MemoryCase& c, std::ostream* out) {
  *out << c.name;
}

class OutOfMemoryTest : public ::testing::TestWithParam<MemoryCase> {};

TEST_P(OutOfMemoryTest, EndsWithOneLineNamingItNotAnAbort) {
#if defined(__SANITIZE_ADDRESS__)
  // Its allocator reports a failed allocation itself and stops, before the program can.
  GTEST_SKIP() << "AddressSanitizer's allocator ends the program on a failed allocation";
#endif
  QProcessEnvironment env = Offscreen();
  env.insert(QStringLiteral("PROBE_EXHAUST"), QString::fromLatin1(GetParam().how));
  const Outcome outcome = RunProbe(env);
  EXPECT_EQ(outcome.status, QProcess::NormalExit);
  EXPECT_EQ(outcome.code, 1);
  EXPECT_EQ(outcome.err, "toolkit_app_probe: недостаточно памяти\n");
  EXPECT_EQ(outcome.report.count("first_visible"), 0U) << "the probe went on";
}

INSTANTIATE_TEST_SUITE_P(Allocations, OutOfMemoryTest,
                         ::testing::Values(MemoryCase{"AnAllocationNobodyCatches", "new"},
                                           MemoryCase{"AnImageQtCannotMake", "image"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct StartUpFaultCase {
  const char* name;
  std::vector<Setting> settings;
  const char* line;  // what the probe says, after its name; null for a crash left as it is
};

void PrintTo(const StartUpFaultCase& c, std::ostream* out) {
  *out << c.name;
}

class StartUpFaultTest : public ::testing::TestWithParam<StartUpFaultCase> {};

TEST_P(StartUpFaultTest, EndsWithOneLineUnderAMemoryLimitOnly) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer cannot start under an address-space limit, and its own "
                  "handler reports the faults";
#endif
  const Outcome outcome = RunProbe(With(Offscreen(), GetParam().settings));
  if (GetParam().line == nullptr) {
    EXPECT_EQ(outcome.status, QProcess::CrashExit);
    EXPECT_EQ(outcome.err, "");
    return;
  }
  EXPECT_EQ(outcome.status, QProcess::NormalExit);
  EXPECT_EQ(outcome.code, 1);
  EXPECT_EQ(outcome.err, std::string("toolkit_app_probe: ") + GetParam().line + "\n");
  EXPECT_EQ(outcome.report.count("first_visible"), 0U) << "the probe went on";
}

// 4 GiB and 1 KiB: the megabytes said are rounded up.
constexpr Setting kLimit{"PROBE_ULIMIT_V", "4194305"};

INSTANTIATE_TEST_SUITE_P(
    Faults, StartUpFaultTest,
    ::testing::Values(
        StartUpFaultCase{
            "CrashWhileTheFormsAreMade",
            {kLimit, {"PROBE_CRASH", "forms"}},
            "сбой при запуске: процессу отведено не больше 4097 МБ памяти (ulimit -v)"},
        StartUpFaultCase{
            "CrashOnAnotherThread",
            {kLimit, {"PROBE_CRASH", "thread"}},
            "сбой при запуске: процессу отведено не больше 4097 МБ памяти (ulimit -v)"},
        StartUpFaultCase{"CrashInFontconfigKeepsItsOwnLine",
                         {kLimit, {"PROBE_FCINIT", "crash"}},
                         "сбой библиотеки fontconfig при чтении настроек шрифтов"},
        StartUpFaultCase{"FontconfigWaitingForItsOwnLock",
                         {kLimit, {"PROBE_FCINIT", "stall"}},
                         "библиотека fontconfig зависла при чтении настроек шрифтов: процессу "
                         "отведено не больше 4097 МБ памяти (ulimit -v)"},
        // libxcb says the same of a connection that found no memory.
        StartUpFaultCase{"UnreachableDisplayNamesTheLimitToo",
                         {kLimit, {"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":99999"}},
                         "нет доступного дисплея: X-сервер «:99999» не отвечает; процессу "
                         "отведено не больше 4097 МБ памяти (ulimit -v)"},
        StartUpFaultCase{"CrashWithoutALimitIsLeftAsItIs", {{"PROBE_CRASH", "forms"}}, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

struct ThemeCase {
  const char* name;
  std::vector<Setting> settings;
  // The desktop's own icon theme, which its menus keep (as the edits' context menu); null
  // where no desktop is named.
  const char* icon_theme;
};

void PrintTo(const ThemeCase& c, std::ostream* out) {
  *out << c.name;
}

class ThemePluginTest : public ::testing::TestWithParam<ThemeCase> {};

// GNOME's theme plugin starts GTK, which needs the real display: only where there is one.
TEST_P(ThemePluginTest, LoadsNoneWhateverAsksAndKeepsTheDesktopsIcons) {
  const QString display = qEnvironmentVariable("DISPLAY");
  if (display.isEmpty()) {
    GTEST_SKIP() << "needs an X display (the suite runs again on Xvfb)";
  }
  const QString gtk =
      QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platformthemes/libqgtk3.so");
  if (!QFile::exists(gtk)) {
    GTEST_SKIP() << "qt6-gtk-platformtheme is not installed, so nothing could load it";
  }
  QProcessEnvironment env = With(WithoutDisplay(), GetParam().settings);
  env.insert(QStringLiteral("DISPLAY"), display);
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  Outcome outcome = RunProbe(env);
  EXPECT_EQ(outcome.code, 0);
  EXPECT_EQ(outcome.err, "");
  EXPECT_EQ(outcome.report["first_visible"], "1");
  EXPECT_EQ(outcome.report["theme_plugins"], "");
  if (GetParam().icon_theme != nullptr) {
    EXPECT_EQ(outcome.report["icon_theme"], GetParam().icon_theme);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, ThemePluginTest,
    ::testing::Values(
        ThemeCase{"AskedForByName", {{"QT_QPA_PLATFORMTHEME", "gtk3"}}, nullptr},
        ThemeCase{"ChosenByQtForGnome", {{"XDG_CURRENT_DESKTOP", "GNOME"}}, "Adwaita"},
        ThemeCase{"ChosenByQtForXfce", {{"XDG_CURRENT_DESKTOP", "XFCE"}}, "Adwaita"},
        ThemeCase{"AskedForByNameOnGnome",
                  {{"QT_QPA_PLATFORMTHEME", "gtk3"}, {"XDG_CURRENT_DESKTOP", "GNOME"}},
                  "Adwaita"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Application, RunShowsTheFirstFormAndReturnsZeroOnceItIsClosedWritingNothing) {
  Outcome outcome = RunProbe(Offscreen());
  EXPECT_EQ(outcome.status, QProcess::NormalExit);
  EXPECT_EQ(outcome.code, 0);
  EXPECT_EQ(outcome.report["first_visible"], "1");
  EXPECT_EQ(outcome.report["second_visible"], "0");
  // No application title: the program file's name stands for the program.
  EXPECT_EQ(outcome.report["application_name"], "toolkit_app_probe");
  // A Qt warning was issued, and the offscreen platform warns on its own.
  EXPECT_EQ(outcome.out, "");
  EXPECT_EQ(outcome.err, "");
}

TEST(Application, QtsCommandLineOptionsHaveNoEffectButItsEnvironmentDoes) {
  Outcome outcome = RunProbe(Offscreen(), {"-reverse", "-style", "windows", "-qwindowtitle",
                                           "Другая", "-platform", "minimal"});
  EXPECT_EQ(outcome.code, 0);
  EXPECT_EQ(outcome.report["arguments"].find(' '), std::string::npos)
      << outcome.report["arguments"];
  EXPECT_EQ(outcome.report["layout"], "ltr");
  EXPECT_EQ(outcome.report["style"].find("windows"), std::string::npos) << outcome.report["style"];
  EXPECT_EQ(outcome.report["title"], "Первая");
  EXPECT_EQ(outcome.report["platform"], "offscreen");  // from QT_QPA_PLATFORM
}

}  // namespace
