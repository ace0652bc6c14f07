// The application object, seen from outside: a program built on it (app_probe) started with
// chosen environments and command lines. It ignores Qt's command-line options, shows its first
// form and ends with 0 when that is closed, and leaves Qt's own messages to reach the terminal;
// with no display named at all it says so in one line and ends with 1 before Qt starts; and it
// loads no platform theme plugin, whatever the desktop or the environment asks for.
#include <gtest/gtest.h>
#include <sys/resource.h>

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
  // Qt aborts when its platform does not start: no core dump is left behind for that.
  process.setChildProcessModifier([] {
    const rlimit no_core{0, 0};
    setrlimit(RLIMIT_CORE, &no_core);
  });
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

struct NoDisplayCase {
  const char* name;
  std::vector<Setting> settings;  // over an environment without any display
};

void PrintTo(const NoDisplayCase& c, std::ostream* out) {
  *out << c.name;
}

class NoDisplayTest : public ::testing::TestWithParam<NoDisplayCase> {};

TEST_P(NoDisplayTest, SaysSoInOneLineAndExitsWithOne) {
  const Outcome outcome = RunProbe(With(WithoutDisplay(), GetParam().settings));
  EXPECT_EQ(outcome.status, QProcess::NormalExit);  // no crash, no core dump
  EXPECT_EQ(outcome.code, 1);
  EXPECT_EQ(outcome.out, "");
  EXPECT_EQ(outcome.err,
            "toolkit_app_probe: нет доступного дисплея: не задан ни DISPLAY, ни "
            "WAYLAND_DISPLAY\n");
  EXPECT_EQ(outcome.report.count("first_visible"), 0U) << "the probe went on";
}

INSTANTIATE_TEST_SUITE_P(
    Environments, NoDisplayTest,
    ::testing::Values(NoDisplayCase{"NothingSet", {}},
                      NoDisplayCase{"EmptyOnes", {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}},
                      // A session type names no display to connect to.
                      NoDisplayCase{"WaylandSessionWithoutAnyDisplay",
                                    {{"XDG_SESSION_TYPE", "wayland"}}},
                      NoDisplayCase{"X11SessionWithoutAnyDisplay", {{"XDG_SESSION_TYPE", "x11"}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct QtFailureCase {
  const char* name;
  std::vector<Setting> settings;  // over an environment without any display
  const char* named;              // what Qt's own message names
};

void PrintTo(const QtFailureCase& c, std::ostream* out) {
  *out << c.name;
}

class QtFailureTest : public ::testing::TestWithParam<QtFailureCase> {};

// A display or a platform that is named and fails is Qt's to report, in its own words.
TEST_P(QtFailureTest, LeavesQtsOwnMessage) {
  const Outcome outcome = RunProbe(With(WithoutDisplay(), GetParam().settings));
  EXPECT_FALSE(outcome.status == QProcess::NormalExit && outcome.code == 0);
  EXPECT_EQ(outcome.report.count("first_visible"), 0U) << "the probe went on";
  EXPECT_NE(outcome.err.find(GetParam().named), std::string::npos) << outcome.err;
  EXPECT_EQ(outcome.err.find("toolkit_app_probe: "), std::string::npos) << outcome.err;
}

INSTANTIATE_TEST_SUITE_P(
    Platforms, QtFailureTest,
    ::testing::Values(
        QtFailureCase{"UnreachableX11Display", {{"DISPLAY", ":99999"}}, ":99999"},
        QtFailureCase{"PluginThatIsNotInstalled", {{"QT_QPA_PLATFORM", "nosuch"}}, "nosuch"},
        QtFailureCase{"WaylandWithoutCompositor",
                      {{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", "quiz-none"}},
                      "wayland"}),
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
  EXPECT_EQ(outcome.out, "");
  // Qt's messages are its own: the probe's warning reaches the terminal as Qt writes it.
  EXPECT_NE(outcome.err.find("the probe's own warning"), std::string::npos) << outcome.err;
}

TEST(Application, QtsPluginDiagnosticsReachTheTerminal) {
  const Outcome outcome = RunProbe(With(Offscreen(), {{"QT_DEBUG_PLUGINS", "1"}}));
  EXPECT_EQ(outcome.code, 0);
  // Qt names each plugin library it loads, the offscreen platform's among them.
  EXPECT_NE(outcome.err.find("libqoffscreen.so"), std::string::npos) << outcome.err;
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
