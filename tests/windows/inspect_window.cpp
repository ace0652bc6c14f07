// A console program for the Windows end-to-end tests: it reports what a top-level window's
// controls show, the way the tests on Linux read it from the accessibility bus.
//
//   inspect_window TITLE
//
// It reads one request per line from standard input and finds the top-level window with that
// exact title for each. "look" answers, in UTF-8:
//   window <left> <top> <width> <height>          the client area on the screen
//   control <x> <y> <w> <h> <enabled> <focused> <text>   one per child window, depth first
//   .
// with tab-separated fields, positions relative to the window's client area, 1 or 0 for the
// states, and the text's "\", tab and line breaks written as \\, \t, \n and \r. When no such
// window exists it answers "none" and ".".
//   set <x> <y> <text>
// (tab-separated, the text escaped as above) gives the child window whose top left corner is
// at (x, y) that text, as typing would (the field tells its owner of the change), and answers
// "." or "none" and ".". Letters that the keyboard map lacks cannot be typed reliably under
// Wine, which reads the map again after each change. It ends at the end of its input. Staying up
// between questions spares a test the start of a new process under Wine for each look.

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string Utf8(const std::wstring& text) {
  if (text.empty())
    return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                      nullptr, nullptr);
  return out;
}

std::string Escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// The text through WM_GETTEXT, which the system carries across processes; a program that
// hangs gives an empty text rather than hanging the test.
std::wstring TextOf(HWND hwnd) {
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(hwnd, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 2000, &length)) {
    return {};
  }
  std::vector<wchar_t> buffer(length + 1, L'\0');
  DWORD_PTR copied = 0;
  if (!SendMessageTimeoutW(hwnd, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()),
                           SMTO_ABORTIFHUNG, 2000, &copied)) {
    return {};
  }
  return std::wstring(buffer.data(), copied);
}

struct Walk {
  HWND top;
  HWND focus;
  std::string out;
};

BOOL CALLBACK Report(HWND child, LPARAM param) {
  auto& walk = *reinterpret_cast<Walk*>(param);
  RECT rect;
  GetWindowRect(child, &rect);
  MapWindowPoints(HWND_DESKTOP, walk.top, reinterpret_cast<POINT*>(&rect), 2);
  walk.out += "control\t" + std::to_string(rect.left) + "\t" + std::to_string(rect.top) + "\t" +
              std::to_string(rect.right - rect.left) + "\t" +
              std::to_string(rect.bottom - rect.top) + "\t" + (IsWindowEnabled(child) ? "1" : "0") +
              "\t" + (child == walk.focus ? "1" : "0") + "\t" + Escaped(Utf8(TextOf(child))) + "\n";
  return TRUE;
}

std::wstring Wide(const std::string& text) {
  if (text.empty())
    return {};
  const int size =
      MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring out(static_cast<size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size);
  return out;
}

std::string Unescaped(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const char next = text[++i];
    out += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
  }
  return out;
}

struct Find {
  HWND top;
  POINT at;
  HWND found;
};

BOOL CALLBACK Match(HWND child, LPARAM param) {
  auto& find = *reinterpret_cast<Find*>(param);
  RECT rect;
  GetWindowRect(child, &rect);
  MapWindowPoints(HWND_DESKTOP, find.top, reinterpret_cast<POINT*>(&rect), 2);
  if (rect.left == find.at.x && rect.top == find.at.y)
    find.found = child;
  return TRUE;
}

// "set" with its fields: the deepest child window at that corner gets the text.
std::string Set(const std::wstring& title, const std::string& request) {
  const HWND top = FindWindowW(nullptr, title.c_str());
  const size_t x_end = request.find('\t', 4);
  const size_t y_end = x_end == std::string::npos ? x_end : request.find('\t', x_end + 1);
  if (top == nullptr || y_end == std::string::npos)
    return "none\n.\n";
  Find find{top,
            {std::stoi(request.substr(4, x_end - 4)),
             std::stoi(request.substr(x_end + 1, y_end - x_end - 1))},
            nullptr};
  EnumChildWindows(top, Match, reinterpret_cast<LPARAM>(&find));
  if (find.found == nullptr)
    return "none\n.\n";
  const std::wstring text = Wide(Unescaped(request.substr(y_end + 1)));
  DWORD_PTR result = 0;
  SendMessageTimeoutW(find.found, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()),
                      SMTO_ABORTIFHUNG, 2000, &result);
  return ".\n";
}

std::string Look(const std::wstring& title) {
  const HWND top = FindWindowW(nullptr, title.c_str());
  if (top == nullptr)
    return "none\n.\n";
  GUITHREADINFO thread{};
  thread.cbSize = sizeof thread;
  GetGUIThreadInfo(GetWindowThreadProcessId(top, nullptr), &thread);
  RECT client;
  GetClientRect(top, &client);
  POINT origin{0, 0};
  ClientToScreen(top, &origin);
  Walk walk{top, thread.hwndFocus, {}};
  walk.out = "window\t" + std::to_string(origin.x) + "\t" + std::to_string(origin.y) + "\t" +
             std::to_string(client.right) + "\t" + std::to_string(client.bottom) + "\n";
  EnumChildWindows(top, Report, reinterpret_cast<LPARAM>(&walk));
  return walk.out + ".\n";
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fputs("usage: inspect_window TITLE\n", stderr);
    return 2;
  }
  // Binary, so that a line ends in "\n" alone and the text's bytes pass as they are.
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  char buffer[4096];
  std::string line;
  while (std::fgets(buffer, sizeof buffer, stdin) != nullptr) {
    line += buffer;
    if (line.back() != '\n')
      continue;
    line.pop_back();
    const std::string answer = line.rfind("set\t", 0) == 0 ? Set(argv[1], line) : Look(argv[1]);
    line.clear();
    std::fwrite(answer.data(), 1, answer.size(), stdout);
    std::fflush(stdout);
  }
  return 0;
}
