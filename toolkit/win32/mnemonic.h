// A caption's mnemonic: the letter after a single "&" ("&&" stands for one "&" and marks none).
#pragma once

#include <string>

namespace toolkit::internal {

// The marked character, or 0 when the caption marks none.
wchar_t MnemonicOf(const std::wstring& caption);
// Whether a typed character is the mnemonic, in either case (Cyrillic included).
bool MatchesMnemonic(wchar_t typed, wchar_t mnemonic);

}  // namespace toolkit::internal
