// The resources of the Windows program, read back through Windows' own calls: the icon in all
// seven sizes, the version information, and what the manifest does to a process. This test
// carries the program's resources itself, so the manifest's effects show in its own process;
// the icon and the version are read from the test and from quiz-scoreboard.exe alike.
#include <windows.h>
// (after windows.h, which it needs)
#include <shlwapi.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr std::array<int, 7> kIconSides{16, 24, 32, 48, 64, 96, 128};
constexpr int kIconId = 1;
const std::wstring kTitle = L"Логико-алгоритмическая викторина";

std::wstring Widen(const std::string& text) {
  std::wstring wide(text.size(), L'\0');
  wide.resize(MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                  wide.data(), static_cast<int>(wide.size())));
  return wide;
}

std::string Narrow(const std::wstring& text) {
  std::string narrow(text.size() * 3, '\0');
  narrow.resize(WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                    narrow.data(), static_cast<int>(narrow.size()), nullptr,
                                    nullptr));
  return narrow;
}

// A module whose resources the tests read: this test itself, or the program loaded as data.
struct Subject {
  const char* name;
  std::wstring path;
  HMODULE module = nullptr;
  friend void PrintTo(const Subject& subject, std::ostream* out) { *out << subject.name; }
};

std::wstring OwnPath() {
  std::wstring path(MAX_PATH, L'\0');
  path.resize(GetModuleFileNameW(nullptr, path.data(), MAX_PATH));
  return path;
}

std::vector<Subject> Subjects() {
  std::vector<Subject> subjects{{"ThisTest", OwnPath(), GetModuleHandleW(nullptr)}};
#ifdef QS_PROGRAM
  // A Unix path, which Wine's drive Z: shows as it is.
  std::wstring program = L"Z:" + Widen(QS_PROGRAM);
  subjects.push_back({"TheProgram", program,
                      LoadLibraryExW(program.c_str(), nullptr,
                                     LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)});
#endif
  return subjects;
}

class Resources : public testing::TestWithParam<Subject> {};

// The icon directory as a resource: the .ico's header, with resource ids for file offsets.
#pragma pack(push, 2)
struct GroupIconEntry {
  BYTE width, height, colours, reserved;
  WORD planes, bit_count;
  DWORD bytes;
  WORD id;
};
struct GroupIconHeader {
  WORD reserved, type, count;
};
#pragma pack(pop)

std::vector<BYTE> ResourceData(HMODULE module, LPCWSTR id, LPCWSTR type) {
  HRSRC found = FindResourceW(module, id, type);
  if (found == nullptr)
    return {};
  const auto* data = static_cast<const BYTE*>(LockResource(LoadResource(module, found)));
  return {data, data + SizeofResource(module, found)};
}

TEST_P(Resources, IconGroupHoldsTheSevenSizesAsPngImages) {
  const Subject& subject = GetParam();
  ASSERT_NE(subject.module, nullptr) << "cannot load " << subject.name;
  std::vector<BYTE> group = ResourceData(subject.module, MAKEINTRESOURCEW(kIconId), RT_GROUP_ICON);
  ASSERT_GE(group.size(), sizeof(GroupIconHeader)) << "no icon group " << kIconId;
  GroupIconHeader header;
  std::memcpy(&header, group.data(), sizeof header);
  ASSERT_EQ(header.type, 1);
  ASSERT_EQ(header.count, kIconSides.size());
  ASSERT_EQ(group.size(), sizeof header + header.count * sizeof(GroupIconEntry));
  for (int i = 0; i < header.count; ++i) {
    GroupIconEntry entry;
    std::memcpy(&entry, group.data() + sizeof header + i * sizeof entry, sizeof entry);
    SCOPED_TRACE("image " + std::to_string(i));
    EXPECT_EQ(entry.width, kIconSides[i]);
    EXPECT_EQ(entry.height, kIconSides[i]);
    EXPECT_EQ(entry.bit_count, 32);
    std::vector<BYTE> image = ResourceData(subject.module, MAKEINTRESOURCEW(entry.id), RT_ICON);
    ASSERT_EQ(image.size(), entry.bytes);
    ASSERT_GE(image.size(), 24u);
    EXPECT_EQ(std::memcmp(image.data(), "\x89PNG\r\n\x1a\n", 8), 0);
    // The PNG's own width, big-endian in its header chunk.
    EXPECT_EQ((image[16] << 24) | (image[17] << 16) | (image[18] << 8) | image[19], kIconSides[i]);
  }
}

TEST_P(Resources, EachIconSizeLoadsAtItsOwnSize) {
  const Subject& subject = GetParam();
  ASSERT_NE(subject.module, nullptr) << "cannot load " << subject.name;
  for (int side : kIconSides) {
    SCOPED_TRACE(side);
    auto* icon = static_cast<HICON>(
        LoadImageW(subject.module, MAKEINTRESOURCEW(kIconId), IMAGE_ICON, side, side, 0));
    ASSERT_NE(icon, nullptr);
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    BITMAP colour{};
    ASSERT_NE(info.hbmColor, nullptr) << "a colour icon";
    GetObjectW(info.hbmColor, sizeof colour, &colour);
    EXPECT_EQ(colour.bmWidth, side);
    EXPECT_EQ(colour.bmHeight, side);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(icon);
  }
}

TEST_P(Resources, VersionInformationNamesTheProgramAndItsVersion) {
  const Subject& subject = GetParam();
  DWORD ignored = 0;
  DWORD size = GetFileVersionInfoSizeW(subject.path.c_str(), &ignored);
  ASSERT_GT(size, 0u) << "no version information in " << subject.name;
  std::vector<BYTE> info(size);
  ASSERT_TRUE(GetFileVersionInfoW(subject.path.c_str(), 0, size, info.data()));

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  int major = 0, minor = 0, patch = 0;
  ASSERT_EQ(std::sscanf(QS_VERSION, "%d.%d.%d", &major, &minor, &patch), 3);
  EXPECT_EQ(fixed->dwFileVersionMS, static_cast<DWORD>(major << 16 | minor));
  EXPECT_EQ(fixed->dwFileVersionLS, static_cast<DWORD>(patch << 16));
  EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));

  auto text = [&](const wchar_t* key) {
    wchar_t* value = nullptr;
    UINT chars = 0;
    std::wstring path = std::wstring(L"\\StringFileInfo\\041904b0\\") + key;
    if (!VerQueryValueW(info.data(), path.c_str(), reinterpret_cast<void**>(&value), &chars))
      return std::wstring(L"(none)");
    return std::wstring(value, chars > 0 ? chars - 1 : 0);
  };
  EXPECT_EQ(text(L"ProductName"), kTitle);
  EXPECT_EQ(text(L"FileDescription"), kTitle);
  EXPECT_EQ(text(L"ProductVersion"), Widen(QS_VERSION));
  EXPECT_EQ(text(L"FileVersion"), Widen(QS_VERSION));
  EXPECT_EQ(text(L"OriginalFilename"), L"quiz-scoreboard.exe");
}

INSTANTIATE_TEST_SUITE_P(Modules, Resources, testing::ValuesIn(Subjects()),
                         [](const testing::TestParamInfo<Subject>& info) {
                           return info.param.name;
                         });

// What the manifest does: each of these holds only with the program's manifest in the process.
// A setting of this process's manifest, as Windows reads it at the process's start.
std::wstring ManifestSetting(const wchar_t* schema, const wchar_t* name) {
  std::wstring value(64, L'\0');
  SIZE_T written = 0;
  if (!QueryActCtxSettingsW(0, nullptr, schema, name, value.data(), value.size(), &written))
    return L"(none)";
  value.resize(written > 0 ? written - 1 : 0);
  return value;
}

// Under Wine 8 every process is per-monitor aware and none in the second version, so there the
// settings themselves are what shows that Windows would read them.
TEST(Manifest, MakesTheProcessAwareOfEachMonitorsDpi) {
  EXPECT_EQ(
      ManifestSetting(L"http://schemas.microsoft.com/SMI/2016/WindowsSettings", L"dpiAwareness"),
      L"PerMonitorV2, PerMonitor");
  EXPECT_EQ(ManifestSetting(L"http://schemas.microsoft.com/SMI/2005/WindowsSettings", L"dpiAware"),
            L"true/pm");
  DPI_AWARENESS_CONTEXT context = GetThreadDpiAwarenessContext();
  EXPECT_EQ(GetAwarenessFromDpiAwarenessContext(context), DPI_AWARENESS_PER_MONITOR_AWARE);
  // The second version where the system has it (Windows 10 1703 on).
  if (IsValidDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2)) {
    EXPECT_TRUE(AreDpiAwarenessContextsEqual(context, DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2));
  }
}

// Version 6 lives side by side with the old one and is loaded only for a process whose manifest
// asks for it. Its DllGetVersion says 6 on Windows but 5.81 under Wine, so the test looks at
// where the DLL came from: the assembly's own folder in WinSxS, named by its key and version.
TEST(Manifest, BindsCommonControlsSix) {
  HMODULE comctl = LoadLibraryW(L"comctl32.dll");
  ASSERT_NE(comctl, nullptr);
  std::wstring path(MAX_PATH, L'\0');
  path.resize(GetModuleFileNameW(comctl, path.data(), MAX_PATH));
  CharLowerW(path.data());
  // The folder names the processor: amd64 for the 64-bit program, x86 for the 32-bit one.
  const std::wstring folder = sizeof(void*) == 8 ? L"\\winsxs\\amd64_" : L"\\winsxs\\x86_";
  EXPECT_NE(path.find(folder + L"microsoft.windows.common-controls_6595b64144ccf1df_6.0."),
            std::wstring::npos)
      << "comctl32 from " << Narrow(path);
}

TEST(Manifest, MakesUtf8TheAnsiCodePage) {
  EXPECT_EQ(GetACP(), static_cast<UINT>(CP_UTF8));
}

}  // namespace
