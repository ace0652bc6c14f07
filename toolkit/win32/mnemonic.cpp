/*
 * Finds the mnemonic by scanning for a lone "&". MatchesMnemonic uppercases both characters
 * through the system before comparing them.
 */
#include "toolkit/win32/mnemonic.h"

#include <windows.h>

namespace toolkit::internal {

namespace {
wchar_t Upper(wchar_t character) {
  wchar_t text[2] = {character, 0};
  CharUpperBuffW(text, 1);
  return text[0];
}
}  // namespace

wchar_t MnemonicOf(const std::wstring& caption) {
  // A trailing "&" marks nothing: L"&File" gives L'F', and L"A&&B" gives 0.
  for (size_t at = 0; at + 1 < caption.size(); ++at) {
    if (caption[at] != L'&') {
      continue;
    }
    if (caption[at + 1] != L'&') {
      return caption[at + 1];
    }
    ++at;  // "&&": a plain "&"
  }
  return 0;
}

bool MatchesMnemonic(wchar_t typed, wchar_t mnemonic) {
  return mnemonic != 0 && Upper(typed) == Upper(mnemonic);
}

}  // namespace toolkit::internal
