// The test driver over window messages: what the system would queue for a user's mouse and keys,
// posted to the window that would get it and taken through the program's own loop.
#include <oleacc.h>
#include <windows.h>

#include <algorithm>
#include <string>

#include "toolkit/testing/driver.h"
#include "toolkit/win32/event_loop.h"
#include "toolkit/win32/native_control.h"
#include "toolkit/win32/wide.h"

namespace toolkit::driver {

namespace {

using internal::HwndOf;

// Bits of a key message's lparam: 30 is the previous state, and 31 with 30 marks a release.
constexpr LPARAM kRepeated = 1 << 30;  // the key was down already
constexpr LPARAM kReleased = 3 << 30;  // the key was down and is going up
constexpr LPARAM kExtended = 1 << 24;  // the keypad's Enter
constexpr LPARAM kAltDown = 1 << 29;

// Dispatches what is queued, and what that queues in turn, without waiting for more.
void Settle() {
  MSG message;
  // Capped at 100000 dispatches, so a message that keeps posting another cannot keep this loop
  // running forever.
  for (int taken = 0; taken < 100000 && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); ++taken) {
    internal::DispatchLoopMessage(message);
  }
}

Rect ToRect(const RECT& rect) {
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

RECT ScreenRect(HWND hwnd) {
  RECT rect;
  GetWindowRect(hwnd, &rect);
  return rect;
}

// Where the keyboard's messages go: the focus, or the active window when nothing has it.
HWND KeyTarget(const TForm& form) {
  HWND focus = GetFocus();
  return focus != nullptr ? focus : HwndOf(form);
}

LPARAM KeyData(UINT virtual_key, LPARAM flags) {
  // A repeat count of 1 in the low word, the layout's scan code in bits 16–23, and the flags above
  // it: scan code s gives 1 | s << 16 | flags.
  const auto scan = static_cast<LPARAM>(MapVirtualKeyW(virtual_key, MAPVK_VK_TO_VSC));
  return 1 | (scan << 16) | flags;
}

struct VirtualKey {
  UINT code;
  LPARAM flags;
};

VirtualKey ToVirtual(Key key) {
  switch (key) {
    case Key::kTab:
      return {VK_TAB, 0};
    case Key::kSpace:
      return {VK_SPACE, 0};
    case Key::kReturn:
      return {VK_RETURN, 0};
    case Key::kKeypadEnter:
      return {VK_RETURN, kExtended};
  }
  // A Key outside the four cases gives virtual key 0.
  return {0, 0};
}

void SetShift(bool down) {
  // Posted messages do not change the key state, so Shift is written into the thread's keyboard
  // state, where GetKeyState in the handlers sees its high bit.
  BYTE keys[256];
  GetKeyboardState(keys);
  keys[VK_SHIFT] = down ? 0x80 : 0;
  keys[VK_LSHIFT] = down ? 0x80 : 0;
  SetKeyboardState(keys);
}

// The mouse goes to the window under the pointer: a disabled window passes it to its parent.
void PostMouse(const TControl& control, POINT down, POINT up) {
  // If no enabled window is found up to the top, nothing is posted.
  HWND target = HwndOf(control);
  while (target != nullptr && !IsWindowEnabled(target)) {
    target = GetParent(target);
  }
  if (target == nullptr) {
    return;
  }
  // The points are given in the control's client coordinates and are mapped into the target's.
  MapWindowPoints(HwndOf(control), target, &down, 1);
  MapWindowPoints(HwndOf(control), target, &up, 1);
  PostMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(down.x, down.y));
  // The release carries no MK_LBUTTON, since the button is already up.
  PostMessageW(target, WM_LBUTTONUP, 0, MAKELPARAM(up.x, up.y));
  Settle();
}

POINT Middle(const TControl& control) {
  RECT client;
  GetClientRect(HwndOf(control), &client);
  // The centre of the client area: 75 × 23 gives (37, 11).
  return {client.right / 2, client.bottom / 2};
}

void PostChar(HWND target, UINT message, wchar_t character, LPARAM data) {
  PostMessageW(target, message, character, data);
}

HFONT ShownFontHandle(const TControl& control) {
  auto font = reinterpret_cast<HFONT>(SendMessageW(HwndOf(control), WM_GETFONT, 0, 0));
  // A window that answers WM_GETFONT with null is measured with the native object's own font
  // handle.
  return font != nullptr ? font : internal::NativeOf(control).FontHandle();
}

std::string ReadAccessible(const TControl& control, bool description) {
  // AccessibleObjectFromWindow takes the path a screen reader takes, so the control's WM_GETOBJECT
  // handling is what gets tested. A failure gives a marker text, and a missing string gives an
  // empty one.
  IAccessible* object = nullptr;
  if (FAILED(AccessibleObjectFromWindow(HwndOf(control), static_cast<DWORD>(OBJID_CLIENT),
                                        IID_IAccessible, reinterpret_cast<void**>(&object)))) {
    return "(no accessible object)";
  }
  VARIANT self;
  VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR text = nullptr;
  if (description) {
    object->get_accDescription(self, &text);
  } else {
    object->get_accName(self, &text);
  }
  object->Release();
  const std::wstring wide = text != nullptr ? std::wstring(text, SysStringLen(text)) : L"";
  SysFreeString(text);
  return internal::Narrow(wide);
}

}  // namespace

bool ShowAndActivate(TForm& form) {
  form.Show();
  // Waits up to five seconds for the form to become the active window, then dispatches what
  // activation queued. The result says whether it became active.
  const bool active =
      RunUntil([&] { return GetActiveWindow() == HwndOf(form); }, std::chrono::seconds(5));
  Settle();
  return active;
}

void Click(const TControl& control) {
  const POINT middle = Middle(control);
  PostMouse(control, middle, middle);
}

void ClickReleasedOutside(const TControl& control) {
  RECT client;
  GetClientRect(HwndOf(control), &client);
  // The release lands 50 pixels beyond the bottom-right corner of the client area, outside the
  // control.
  PostMouse(control, Middle(control), POINT{client.right + 50, client.bottom + 50});
}

void PressKey(TForm& form, Key key, bool shift) {
  const VirtualKey virtual_key = ToVirtual(key);
  // Shift is held only for this press and is cleared after the release.
  SetShift(shift);
  HWND target = KeyTarget(form);
  PostMessageW(target, WM_KEYDOWN, virtual_key.code, KeyData(virtual_key.code, virtual_key.flags));
  // Settling before the release lets the key-down's effects, such as Tab moving the focus, finish
  // first.
  Settle();
  // The release goes where the focus is now, as the keyboard's would.
  PostMessageW(KeyTarget(form), WM_KEYUP, virtual_key.code,
               KeyData(virtual_key.code, virtual_key.flags | kReleased));
  Settle();
  SetShift(false);
}

void HoldKey(TForm& form, Key key, int repeats) {
  const VirtualKey virtual_key = ToVirtual(key);
  // Everything goes to one target without settling in between, so the handlers see a burst: one
  // press, `repeats` presses flagged as repeats, and one release.
  HWND target = KeyTarget(form);
  PostMessageW(target, WM_KEYDOWN, virtual_key.code, KeyData(virtual_key.code, virtual_key.flags));
  for (int i = 0; i < repeats; ++i) {
    PostMessageW(target, WM_KEYDOWN, virtual_key.code,
                 KeyData(virtual_key.code, virtual_key.flags | kRepeated));
  }
  PostMessageW(target, WM_KEYUP, virtual_key.code,
               KeyData(virtual_key.code, virtual_key.flags | kReleased));
  Settle();
}

void PressAlt(TForm& form, char32_t letter) {
  // What the system makes of Alt and a letter key in the letter's keyboard layout.
  PostChar(KeyTarget(form), WM_SYSCHAR, static_cast<wchar_t>(letter), 1 | kAltDown);
  Settle();
}

void Type(TForm& form, const std::string& text) {
  // Each UTF-16 unit is its own WM_CHAR. The form settles once, after the whole text.
  for (const wchar_t unit : internal::Widen(text)) {
    PostChar(KeyTarget(form), WM_CHAR, unit, 1);
  }
  Settle();
}

void TypeInto(TForm& form, const TEdit& field, const std::string& text) {
  Click(field);
  // Selecting all, as Ctrl+A does in a field, and the backspace that clears it.
  SendMessageW(GetFocus(), EM_SETSEL, 0, -1);
  PostChar(KeyTarget(form), WM_CHAR, L'\b', 1);
  Settle();
  Type(form, text);
}

void RunFor(std::chrono::milliseconds duration) {
  const auto end = std::chrono::steady_clock::now() + duration;
  for (;;) {
    Settle();
    const auto left = end - std::chrono::steady_clock::now();
    if (left <= std::chrono::steady_clock::duration::zero()) {
      return;
    }
    // Rounding up keeps the wait from being 0: 0.4 ms left waits 1 ms instead of spinning.
    // MsgWaitForMultipleObjects with no handles wakes on input or at the timeout.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(left);
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(wait.count()), QS_ALLINPUT);
  }
}

bool HasSystemFocus(const TControl& control) {
  return GetFocus() == HwndOf(control);
}

Rect ShownPlace(const TControl& control) {
  RECT rect = ScreenRect(HwndOf(control));
  const TWinControl* parent = control.Parent();
  POINT origin{0, 0};
  // A form's children are measured from its client origin, and other children from their parent's
  // outer corner. A parent at screen (100, 200) with the control at (110, 230) gives (10, 30).
  if (dynamic_cast<const TForm*>(parent) != nullptr) {
    ClientToScreen(HwndOf(*parent), &origin);
  } else {
    const RECT outer = ScreenRect(HwndOf(*parent));
    origin = {outer.left, outer.top};
  }
  OffsetRect(&rect, -origin.x, -origin.y);
  return ToRect(rect);
}

Rect PlaceInView(const TControl& control) {
  HWND form = GetAncestor(HwndOf(control), GA_ROOT);
  RECT rect = ScreenRect(HwndOf(control));
  // From screen coordinates into the root window's client area; the two points are the rectangle's
  // corners.
  MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&rect), 2);
  return ToRect(rect);
}

Rect VisibleArea(const TForm& form) {
  RECT client;
  GetClientRect(HwndOf(form), &client);
  return ToRect(client);
}

std::string ShownTitle(const TForm& form) {
  const int length = GetWindowTextLengthW(HwndOf(form));
  // One more unit is reserved for the terminator, and the string is then cut to the count actually
  // copied, 0 on failure.
  std::wstring title(static_cast<size_t>(length) + 1, L'\0');
  title.resize(
      static_cast<size_t>(std::max(GetWindowTextW(HwndOf(form), title.data(), length + 1), 0)));
  return internal::Narrow(title);
}

Rect Frame(const TForm& form) {
  return ToRect(ScreenRect(HwndOf(form)));
}

Rect ScreenFreeArea(const TForm& form) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  GetMonitorInfoW(MonitorFromWindow(HwndOf(form), MONITOR_DEFAULTTONEAREST), &info);
  return ToRect(info.rcWork);
}

ScrollBars ShownScrollBars(const TForm& form) {
  const auto shown = [&form](LONG bar) {
    SCROLLBARINFO info{};
    info.cbSize = sizeof info;
    // rgstate[0] describes the bar as a whole.
    return GetScrollBarInfo(HwndOf(form), bar, &info) &&
           (info.rgstate[0] & STATE_SYSTEM_INVISIBLE) == 0;
  };
  return {shown(OBJID_HSCROLL), shown(OBJID_VSCROLL)};
}

ShownFont FontOf(const TControl& control) {
  LOGFONTW font{};
  GetObjectW(ShownFontHandle(control), sizeof font, &font);
  // The sign is dropped, so a character height (negative, as MakeFont asks for it) and a cell
  // height both report pixels. Weights from FW_BOLD up count as bold.
  return {internal::Narrow(font.lfFaceName), font.lfHeight < 0 ? -font.lfHeight : font.lfHeight,
          font.lfWeight >= FW_BOLD};
}

int TextWidth(const TControl& control, const std::string& text) {
  const std::wstring wide = internal::Widen(text);
  HDC dc = GetDC(HwndOf(control));
  // Measured in the control's own DC with the font it shows selected, so the width is in device
  // pixels.
  HGDIOBJ old_font = SelectObject(dc, ShownFontHandle(control));
  SIZE size{};
  GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
  SelectObject(dc, old_font);
  ReleaseDC(HwndOf(control), dc);
  return size.cx;
}

int TextRoom(const TEdit& field) {
  RECT text_area{};
  // EM_GETRECT gives the edit's formatting rectangle, the width left for text inside its margins.
  SendMessageW(HwndOf(field), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&text_area));
  return text_area.right - text_area.left;
}

std::string AccessibleName(const TControl& control) {
  return ReadAccessible(control, false);
}

std::string AccessibleDescription(const TControl& control) {
  return ReadAccessible(control, true);
}

}  // namespace toolkit::driver
