// UTF-8, the program's text, to and from UTF-16, the text of the Win32 wide-character calls.
#pragma once

#include <string>

namespace toolkit::internal {

std::wstring Widen(const std::string& text);
std::string Narrow(const std::wstring& text);

}  // namespace toolkit::internal
