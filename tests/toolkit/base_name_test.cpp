/*
 * Checks BaseName against a table of paths: either slash or backslash ends a folder, and a
 * trailing .exe in any letter case is dropped unless it is the whole name. An empty path, a
 * folder-only path or null gives an empty name.
 */
#include "toolkit/shared/base_name.h"

#include <gtest/gtest.h>

namespace toolkit::internal {
namespace {

TEST(BaseName, IsTheFileNameWithoutItsFolderOrExe) {
  const struct {
    const char* path;
    const char* expected;
  } cases[] = {
      {"/usr/bin/quiz-scoreboard", "quiz-scoreboard"},
      {"quiz-scoreboard", "quiz-scoreboard"},
      {"./build/app/quiz-scoreboard", "quiz-scoreboard"},
      {R"(C:\Program Files\Quiz\quiz-scoreboard.exe)", "quiz-scoreboard"},
      {R"(Z:\tmp/x\QUIZ-SCOREBOARD.EXE)", "QUIZ-SCOREBOARD"},
      {"табло.Exe", "табло"},
      {"quiz.exe.bak", "quiz.exe.bak"},
      {".exe", ".exe"},  // a name that is only the ending keeps it
      {"/usr/bin/", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    // The path is streamed after a failure so that each failing row names its own input.
    EXPECT_EQ(BaseName(c.path), c.expected) << c.path;
  }
  EXPECT_EQ(BaseName(nullptr), "");
}

}  // namespace
}  // namespace toolkit::internal
