// Ends the program at once with one line on standard error and exit code 1, for what it cannot
// go on after: no display to start on, a lost display, no memory left. Nothing more runs, no
// static destructor and no drawing: Qt's objects may be half gone or may need memory to go.
#pragma once

#include <string>
#include <string_view>

namespace toolkit::internal {

inline constexpr char kOutOfMemory[] = "недостаточно памяти";

// The program's name, which starts the line.
void SetProgramName(const std::string& name);
const char* ProgramName();

// Silences standard error while the platform starts (libraries there write to it directly),
// and gives it back. The line of EndWith always reaches the real one.
void SilenceStandardError();
void RestoreStandardError();

[[noreturn]] void EndWith(std::string_view reason);

// An allocation that fails with nobody to catch it, on any thread, ends with kOutOfMemory
// instead of an abort deep in a library.
void EndUncaughtOutOfMemory();

}  // namespace toolkit::internal
