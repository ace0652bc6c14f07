// The program's name, for the title of its message boxes.
#pragma once

#include <string>

namespace toolkit::internal {

const std::wstring& ProgramName();
void SetProgramName(std::wstring name);

}  // namespace toolkit::internal
