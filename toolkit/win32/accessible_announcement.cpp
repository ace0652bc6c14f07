// Announcements on Windows: a live region, the way a Win32 program tells Narrator and NVDA news
// that the focus did not move to. The window gets static text children of no size (they show no
// pixel, yet are not hidden: readers skip events of invisible objects); an announcement becomes
// one child's name, and the window says so with a name change and a live-region change. Four
// children take turns, so that a reader that asks for the name a little after the event still
// hears each of several announcements made in a row, not the last one several times.
//
// UI Automation's notification event (UiaRaiseNotificationEvent) would say the text without a
// child window, but it needs a UI Automation provider for the window and Wine's
// uiautomationcore has no such function; the live region works through the accessible objects
// the system has anyway, and its events reach an out-of-context hook under Wine too.
#include <initguid.h>
//
#include <oleacc.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

#include "toolkit/win32/accessible_object.h"

namespace toolkit::internal {
namespace {

// Not in MinGW's headers yet (Windows 8 and later).
constexpr DWORD kLiveRegionChanged = 0x8019;
constexpr LONG kLiveSettingPolite = 1;
// UI Automation's LiveSetting property, as an annotation of the window's accessible object.
constexpr GUID kLiveSettingProperty = {
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};

// Window properties on the window that owns the live regions: their handles and the next turn.
constexpr const wchar_t* kRegionProperties[] = {L"ToolkitLiveRegion0", L"ToolkitLiveRegion1",
                                                L"ToolkitLiveRegion2", L"ToolkitLiveRegion3"};
constexpr wchar_t kTurnProperty[] = L"ToolkitLiveRegionTurn";
constexpr size_t kRegions = std::size(kRegionProperties);

// Marks the child as a polite live region for UI Automation clients (Narrator reads live regions
// through it). Wine has no annotations; the events below still go out there.
void MarkPolite(HWND region) {
  IAccPropServices* services = nullptr;
  if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                              IID_IAccPropServices, reinterpret_cast<void**>(&services)))) {
    return;
  }
  VARIANT polite;
  VariantInit(&polite);
  polite.vt = VT_I4;
  polite.lVal = kLiveSettingPolite;
  services->SetHwndProp(region, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                        kLiveSettingProperty, polite);
  services->Release();
}

// Window properties must go before their window does; the regions go before the window that
// owns them, the last one taking the turn with it.
void ForgetRegion(HWND window, HWND region) {
  bool others = false;
  for (const wchar_t* property : kRegionProperties) {
    HANDLE kept = GetPropW(window, property);
    if (kept == region) {
      RemovePropW(window, property);
    } else if (kept != nullptr) {
      others = true;
    }
  }
  if (!others)
    RemovePropW(window, kTurnProperty);
}

// The static control's own window procedure, which the live region's passes everything else on to.
constexpr wchar_t kStaticProcedureProperty[] = L"ToolkitLiveRegionStatic";

// A static control, with its accessible object answered here: Wine's standard object for a static
// control has the client role, Windows' the static text role that readers expect of a live region.
LRESULT CALLBACK LiveRegionProcedure(HWND region, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* original = reinterpret_cast<WNDPROC>(GetPropW(region, kStaticProcedureProperty));
  if (message == WM_GETOBJECT) {
    const LRESULT answer = AnswerGetObject(region, wparam, lparam, [region] {
      std::wstring text(static_cast<size_t>(GetWindowTextLengthW(region)) + 1, L'\0');
      text.resize(
          static_cast<size_t>(GetWindowTextW(region, text.data(), static_cast<int>(text.size()))));
      return AccessibleFacts{std::move(text), L"",   L"",  AccessibleRole::kStaticText,
                             false,           false, false};
    });
    if (answer != 0)
      return answer;
  }
  if (message == WM_NCDESTROY) {
    RemovePropW(region, kStaticProcedureProperty);
    SetWindowLongPtrW(region, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
    ForgetRegion(GetParent(region), region);
  }
  return CallWindowProcW(original, region, message, wparam, lparam);
}

HWND LiveRegion(HWND window, size_t turn) {
  auto* region = static_cast<HWND>(GetPropW(window, kRegionProperties[turn]));
  if (region != nullptr && IsWindow(region) && GetParent(region) == window)
    return region;
  region = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_LEFT, 0, 0, 0, 0, window,
                           nullptr, GetModuleHandleW(nullptr), nullptr);
  if (region == nullptr)
    return nullptr;
  SetPropW(region, kStaticProcedureProperty,
           reinterpret_cast<HANDLE>(GetWindowLongPtrW(region, GWLP_WNDPROC)));
  SetWindowLongPtrW(region, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&LiveRegionProcedure));
  SetPropW(window, kRegionProperties[turn], region);
  if (ComApartmentReady())
    MarkPolite(region);
  return region;
}

// The turn is kept as a property's value, the handle being just a number here.
size_t NextTurn(HWND window) {
  const auto turn = reinterpret_cast<uintptr_t>(GetPropW(window, kTurnProperty)) % kRegions;
  SetPropW(window, kTurnProperty, reinterpret_cast<HANDLE>((turn + 1) % kRegions));
  return turn;
}

}  // namespace

void AnnounceFrom(HWND window, const std::wstring& text) {
  HWND region = LiveRegion(window, NextTurn(window));
  if (region == nullptr)
    return;
  SetWindowTextW(region, text.c_str());
  NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, region, OBJID_CLIENT, CHILDID_SELF);
  NotifyWinEvent(kLiveRegionChanged, region, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace toolkit::internal
