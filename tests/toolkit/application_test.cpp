// The application object, seen from outside: a program built on it (app_probe) started with
// chosen environments and command lines. It ignores Qt's command-line options, writes nothing
// in normal use, shows its first form and ends with 0 when that is closed, and without a
// display says so in one line and ends with an error, not a crash.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <map>
#include <ostream>
#include <string>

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

QProcessEnvironment WithoutDisplay() {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"}) {
    env.remove(QString::fromLatin1(name));
  }
  return env;
}

QProcessEnvironment Offscreen() {
  QProcessEnvironment env = WithoutDisplay();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  return env;
}

struct NoDisplayCase {
  const char* name;
  const char* display;  // nullptr: not set at all
};

void PrintTo(const NoDisplayCase& c, std::ostream* out) {
  *out << c.name;
}

class NoDisplayTest : public ::testing::TestWithParam<NoDisplayCase> {};

TEST_P(NoDisplayTest, SaysSoInOneLineAndExitsWithAnErrorCode) {
  QProcessEnvironment env = WithoutDisplay();
  if (GetParam().display != nullptr) {
    env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(GetParam().display));
  }
  const Outcome outcome = RunProbe(env);
  EXPECT_EQ(outcome.status, QProcess::NormalExit);  // no crash, no core dump
  EXPECT_NE(outcome.code, 0);
  EXPECT_EQ(outcome.out, "");
  EXPECT_EQ(outcome.err,
            "toolkit_app_probe: нет доступного дисплея (DISPLAY или WAYLAND_DISPLAY)\n");
}

INSTANTIATE_TEST_SUITE_P(Displays, NoDisplayTest,
                         ::testing::Values(NoDisplayCase{"NotSet", nullptr},
                                           NoDisplayCase{"Unreachable", ":99999"}),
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
