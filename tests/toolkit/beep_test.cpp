// Beep: counted through the sink in tests; the real sound never makes the caller wait and
// writes nothing, also with no sound server or with one that does not answer.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <QByteArray>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "toolkit/sound.h"
#include "toolkit/testing/hooks.h"

namespace toolkit {
namespace {

TEST(Beep, EachCallReachesTheSinkOnceAndTheSinkCanBeHandedBack) {
  int beeps = 0;
  const std::function<void()> previous = SetBeepSink([&beeps] { ++beeps; });
  Beep();
  Beep();
  Beep();
  EXPECT_EQ(beeps, 3);
  const std::function<void()> counting = SetBeepSink(previous);
  ASSERT_TRUE(counting);
  counting();
  EXPECT_EQ(beeps, 4);
  Beep();  // back to what it was before
  EXPECT_EQ(beeps, 4);
}

// In a child process of its own, so that the sound is started afresh with the server chosen:
// three beeps that must return at once, then a second for the sound to fail in the background.
void BeepThroughServerAndExit(const QByteArray& server) {
  qputenv("PULSE_SERVER", server);
  QElapsedTimer clock;
  clock.start();
  Beep();
  Beep();
  Beep();
  const qint64 waited = clock.elapsed();
  QTest::qWait(1000);
  if (waited > 250) {
    std::fprintf(stderr, "the beeps took %lld ms\n", static_cast<long long>(waited));
    std::exit(1);
  }
  std::exit(0);
}

// A socket that takes connections into its backlog and never answers, as a hung server does.
void ListenWithoutAnswering(const QByteArray& path) {
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.constData(), sizeof(address.sun_path) - 1);
  if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
      listen(fd, 16) != 0) {
    std::fprintf(stderr, "no socket to listen on\n");
    std::exit(2);
  }
}

class BeepDeathTest : public ::testing::Test {
 protected:
  BeepDeathTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(BeepDeathTest, WithoutASoundServerItNeitherWaitsNorWritesAnything) {
  EXPECT_EXIT(
      {
        QTemporaryDir dir;
        BeepThroughServerAndExit("unix:" + dir.filePath(QStringLiteral("none")).toUtf8());
      },
      ::testing::ExitedWithCode(0), "^$");
}

TEST_F(BeepDeathTest, WithASoundServerThatNeverAnswersItNeitherWaitsNorWritesAnything) {
  EXPECT_EXIT(
      {
        QTemporaryDir dir;
        const QByteArray path = dir.filePath(QStringLiteral("native")).toUtf8();
        ListenWithoutAnswering(path);
        BeepThroughServerAndExit("unix:" + path);
      },
      ::testing::ExitedWithCode(0), "^$");
}

}  // namespace
}  // namespace toolkit
