// read_accessible: reads a running program's windows as a screen reader on Windows does, through
// the accessible objects that the windows hand out, for the end-to-end tests.
//
//   read_accessible TITLE
//       Finds the shown top-level window with that title (waiting up to 10 s for it) and
//       prints one line per child window, in the order EnumChildWindows gives them:
//       "<role number>\t<role name>\t<name>".
//   read_accessible --events SECONDS TITLE
//       For SECONDS, prints one line per name change or live-region change of the window's
//       process as it comes: "namechange\t<name>" or "liveregion\t<name>".
//
// Output is UTF-8; the title comes from the command line as the shell gave it (under Wine, run
// it in a UTF-8 locale such as LANG=C.UTF-8, or a Cyrillic title arrives garbled). Any failure
// ends the program with a line on standard error and exit code 1; wrong arguments with exit
// code 2.
#include <windows.h>
//
#include <initguid.h>
//
#include <oleacc.h>
#include <shellapi.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

// Not in MinGW's headers yet (Windows 8 and later).
constexpr DWORD kLiveRegionChanged = 0x8019;

std::string Utf8(const std::wstring& text) {
  if (text.empty())
    return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size,
                      nullptr, nullptr);
  return bytes;
}

// One output line per object, whatever its name holds.
std::wstring OneLine(std::wstring text) {
  for (wchar_t& c : text) {
    if (c == L'\t' || c == L'\n' || c == L'\r')
      c = L' ';
  }
  return text;
}

void PrintLine(const std::wstring& line) {
  const std::string bytes = Utf8(line) + "\n";
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  std::fflush(stdout);
}

[[noreturn]] void Fail(const std::wstring& what) {
  const std::string bytes = "read_accessible: " + Utf8(what) + "\n";
  std::fwrite(bytes.data(), 1, bytes.size(), stderr);
  std::fflush(stderr);
  std::exit(1);
}

std::wstring Hex(unsigned long long number) {
  wchar_t text[32];
  std::swprintf(text, std::size(text), L"0x%llx", number);
  return text;
}

std::wstring WindowId(HWND hwnd) {
  return L"window " + Hex(reinterpret_cast<uintptr_t>(hwnd));
}

// The shown window with that title that has child windows: a hidden one, or one without its
// controls yet, is not ready to be read.
HWND ShownTopLevel(const std::wstring& title) {
  struct Search {
    const std::wstring& title;
    HWND found = nullptr;
  } search{title};
  EnumWindows(
      [](HWND window, LPARAM data) CALLBACK -> BOOL {
        auto& search = *reinterpret_cast<Search*>(data);
        const int length = GetWindowTextLengthW(window);
        if (length != static_cast<int>(search.title.size()) || !IsWindowVisible(window) ||
            GetWindow(window, GW_CHILD) == nullptr) {
          return TRUE;
        }
        std::wstring text(static_cast<size_t>(length) + 1, L'\0');
        text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), length + 1)));
        if (text != search.title)
          return TRUE;
        search.found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND FindTopLevel(const std::wstring& title) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    if (HWND found = ShownTopLevel(title))
      return found;
    Sleep(100);
  }
  Fail(L"no shown top-level window titled «" + title + L"» with child windows within 10 s");
}

std::wstring TakeString(BSTR text) {
  std::wstring result = text != nullptr ? std::wstring(text, SysStringLen(text)) : L"";
  SysFreeString(text);
  return result;
}

std::wstring NameOf(IAccessible* object, VARIANT child, const std::wstring& who) {
  BSTR name = nullptr;
  const HRESULT result = object->get_accName(child, &name);
  if (FAILED(result))
    Fail(who + L": get_accName failed with " + Hex(static_cast<ULONG>(result)));
  return OneLine(TakeString(name));
}

VARIANT Self() {
  VARIANT self;
  VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  return self;
}

std::wstring DescribeChild(HWND child) {
  const std::wstring who = WindowId(child);
  IAccessible* object = nullptr;
  const HRESULT found = AccessibleObjectFromWindow(
      child, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible, reinterpret_cast<void**>(&object));
  if (FAILED(found) || object == nullptr) {
    Fail(who + L": AccessibleObjectFromWindow failed with " + Hex(static_cast<ULONG>(found)));
  }
  const std::wstring name = NameOf(object, Self(), who);
  VARIANT role;
  VariantInit(&role);
  const HRESULT asked = object->get_accRole(Self(), &role);
  object->Release();
  if (FAILED(asked) || role.vt != VT_I4) {
    Fail(who + L": get_accRole failed with " + Hex(static_cast<ULONG>(asked)));
  }
  wchar_t role_name[128] = L"";
  GetRoleTextW(static_cast<DWORD>(role.lVal), role_name, std::size(role_name));
  return std::to_wstring(role.lVal) + L"\t" + role_name + L"\t" + name;
}

int PrintChildren(HWND top) {
  std::vector<HWND> children;
  EnumChildWindows(
      top,
      [](HWND child, LPARAM list) CALLBACK -> BOOL {
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&children));
  for (HWND child : children) PrintLine(DescribeChild(child));
  return 0;
}

void CALLBACK OnEvent(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG object_id, LONG child_id, DWORD,
                      DWORD) {
  // The system's own name changes of the window object come beside the program's of its client
  // object; only the latter carry what a reader says.
  if (object_id != OBJID_CLIENT)
    return;
  IAccessible* object = nullptr;
  VARIANT child;
  VariantInit(&child);
  const HRESULT found = AccessibleObjectFromEvent(hwnd, static_cast<DWORD>(object_id),
                                                  static_cast<DWORD>(child_id), &object, &child);
  if (FAILED(found) || object == nullptr) {
    Fail(WindowId(hwnd) + L": AccessibleObjectFromEvent failed with " +
         Hex(static_cast<ULONG>(found)));
  }
  const std::wstring name = NameOf(object, child, WindowId(hwnd));
  object->Release();
  VariantClear(&child);
  PrintLine((event == kLiveRegionChanged ? L"liveregion\t" : L"namechange\t") + name);
}

int PrintEvents(HWND top, DWORD seconds) {
  DWORD process = 0;
  GetWindowThreadProcessId(top, &process);
  for (DWORD event : {static_cast<DWORD>(EVENT_OBJECT_NAMECHANGE), kLiveRegionChanged}) {
    if (SetWinEventHook(event, event, nullptr, OnEvent, process, 0, WINEVENT_OUTOFCONTEXT) ==
        nullptr) {
      Fail(L"SetWinEventHook failed with error " + std::to_wstring(GetLastError()));
    }
  }
  // The hooks' calls arrive through this thread's message queue.
  const ULONGLONG end = GetTickCount64() + seconds * 1000ULL;
  for (ULONGLONG now = GetTickCount64(); now < end; now = GetTickCount64()) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(end - now), QS_ALLINPUT);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  }
  return 0;
}

[[noreturn]] void Usage() {
  std::fputs("usage: read_accessible [--events SECONDS] TITLE\n", stderr);
  std::exit(2);
}

}  // namespace

int main() {
  // The wide command line keeps a Cyrillic title whatever the console's code page.
  int count = 0;
  LPWSTR* args = CommandLineToArgvW(GetCommandLineW(), &count);
  if (args == nullptr)
    Fail(L"CommandLineToArgvW failed");
  std::vector<std::wstring> argv(args + 1, args + count);
  LocalFree(args);

  DWORD event_seconds = 0;
  if (!argv.empty() && argv[0] == L"--events") {
    if (argv.size() != 3)
      Usage();
    wchar_t* end = nullptr;
    const unsigned long seconds = std::wcstoul(argv[1].c_str(), &end, 10);
    if (end == argv[1].c_str() || *end != L'\0' || seconds == 0 || seconds > 3600)
      Usage();
    event_seconds = static_cast<DWORD>(seconds);
    argv.erase(argv.begin(), argv.begin() + 2);
  }
  if (argv.size() != 1 || argv[0].empty())
    Usage();

  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
    Fail(L"CoInitializeEx failed");
  HWND top = FindTopLevel(argv[0]);
  const int code = event_seconds > 0 ? PrintEvents(top, event_seconds) : PrintChildren(top);
  CoUninitialize();
  return code;
}
