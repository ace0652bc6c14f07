/*
 * Each Win32Native is tied to one HWND by a window property and subclasses that window's
 * procedure. Every message therefore reaches the virtual OnMessage, which hands what it does not
 * handle to the class's own procedure through Default. Create must run before anything that uses
 * hwnd_: it sets the property, swaps the procedure and builds the font at the window's dpi. The
 * window ends either in the destructor or with its parent; in the second case WM_NCDESTROY clears
 * hwnd_, so the destructor does nothing. Bounds and font are kept at 96 dpi, and DpiChanged
 * applies them again.
 */
#include "toolkit/win32/native_control.h"

#include "toolkit/control.h"
#include "toolkit/win32/group_box_window.h"
#include "toolkit/win32/look.h"
#include "toolkit/win32/system_functions.h"

namespace toolkit::internal {

namespace {
constexpr wchar_t kProperty[] = L"toolkit.native";
}  // namespace

Win32Native::~Win32Native() {
  // The property is removed and hwnd_ cleared before DestroyWindow. WindowProc then finds no
  // object, and the destroy messages go to DefWindowProcW instead of to virtuals of an object
  // being destroyed.
  if (hwnd_ != nullptr) {
    RemovePropW(hwnd_, kProperty);
    HWND hwnd = hwnd_;
    hwnd_ = nullptr;
    DestroyWindow(hwnd);
  }
  if (hfont_ != nullptr) {
    DeleteObject(hfont_);
  }
}

Win32Native* Win32Native::From(HWND hwnd) {
  // A window without the property, such as one the toolkit did not make, yields nullptr from
  // GetPropW.
  return hwnd != nullptr ? static_cast<Win32Native*>(GetPropW(hwnd, kProperty)) : nullptr;
}

int Win32Native::Dpi() const {
  // Before Create, or after the window is gone, this is 96, which makes Scale return lengths
  // unchanged.
  return hwnd_ != nullptr ? static_cast<int>(DpiOfWindow(hwnd_)) : USER_DEFAULT_SCREEN_DPI;
}

int Win32Native::Line() const {
  return LineWidth(Dpi());
}

int Win32Native::Scale(int length) const {
  return Scaled(length, Dpi());
}

const wchar_t* Win32Native::RegisterClassFor(const wchar_t* class_name) {
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof(window_class);
  // A class already registered by an earlier window of the same name is reused, so each name is
  // registered once per process.
  if (GetClassInfoExW(GetModuleHandleW(nullptr), class_name, &window_class)) {
    return class_name;
  }
  // No CS_DBLCLKS: a quick second click is a click of its own, not a double click.
  window_class.style = CS_HREDRAW | CS_VREDRAW;
  // The class procedure is DefWindowProcW. Create swaps in WindowProc right after creation, so the
  // messages sent during CreateWindowExW go to DefWindowProcW.
  window_class.lpfnWndProc = DefWindowProcW;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.lpszClassName = class_name;
  RegisterClassExW(&window_class);
  return class_name;
}

void Win32Native::Create(const wchar_t* class_name, DWORD style, DWORD ex_style, HWND parent) {
  hwnd_ = CreateWindowExW(ex_style, class_name, L"", style, 0, 0, 0, 0, parent, nullptr,
                          GetModuleHandleW(nullptr), nullptr);
  // The property is set before the procedure is swapped, so the first message WindowProc gets
  // already finds this object.
  SetPropW(hwnd_, kProperty, this);
  // The procedure being replaced is DefWindowProcW or a system class's own; Default calls it.
  system_proc_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProc)));
  MakeFontHandle();
}

LRESULT CALLBACK Win32Native::WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  Win32Native* native = From(hwnd);
  if (native == nullptr) {
    return DefWindowProcW(hwnd, message, wparam, lparam);
  }
  if (message == WM_NCDESTROY) {
    // Destroyed with its parent window: nothing of it is left to destroy later.
    const WNDPROC system_proc = native->system_proc_;
    // hwnd_ is cleared so the destructor skips DestroyWindow and Dpi falls back to 96. The saved
    // procedure still finishes WM_NCDESTROY.
    RemovePropW(hwnd, kProperty);
    native->hwnd_ = nullptr;
    return CallWindowProcW(system_proc, hwnd, message, wparam, lparam);
  }
  return native->OnMessage(message, wparam, lparam);
}

LRESULT Win32Native::Default(UINT message, WPARAM wparam, LPARAM lparam) {
  return CallWindowProcW(system_proc_, hwnd_, message, wparam, lparam);
}

LRESULT Win32Native::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_GETOBJECT:
      // The facts, with the panel's Alt key added, are built only inside the callback. A zero
      // answer falls through to Default.
      if (const LRESULT answer = AnswerGetObject(hwnd_, wparam, lparam, [this] {
            AccessibleFacts facts = Facts();
            facts.keyboard_shortcut = KeyboardShortcut();
            return facts;
          })) {
        return answer;
      }
      break;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
      // The parent gets this message with the child's HWND in lparam and its DC in wparam, so the
      // child picks its own colours. A zero from ControlColors leaves the colours to the default
      // procedure.
      if (Win32Native* child = From(reinterpret_cast<HWND>(lparam))) {
        if (const LRESULT brush = child->ControlColors(reinterpret_cast<HDC>(wparam))) {
          return brush;
        }
      }
      break;
    default:
      break;
  }
  return Default(message, wparam, lparam);
}

std::wstring Win32Native::KeyboardShortcut() const {
  // Alt with a panel's marked letter focuses its first control: the key of the panel and of
  // every control in it, the nearest panel's where one lies in another.
  for (HWND window = hwnd_; window != nullptr; window = GetParent(window)) {
    const auto* panel = dynamic_cast<const GroupBoxWindow*>(From(window));
    if (panel != nullptr && panel->Mnemonic() != 0) {
      wchar_t letter = panel->Mnemonic();
      CharUpperBuffW(&letter, 1);
      return std::wstring(L"Alt+") + letter;
    }
  }
  return {};
}

AccessibleFacts Win32Native::Facts() const {
  AccessibleFacts facts;
  facts.name = accessible_name_;
  facts.description = accessible_description_;
  facts.role = AccessibleRole::kWindow;
  facts.focusable = false;
  // The base reports a window that takes no focus, while still reporting whether it has the focus
  // now.
  facts.focused = GetFocus() == hwnd_;
  facts.unavailable = !IsWindowEnabled(hwnd_);
  return facts;
}

void Win32Native::SetBounds(RECT logical) {
  bounds_ = logical;
  ApplyBounds();
}

void Win32Native::ApplyBounds() const {
  // Only child windows are moved; a top-level window keeps its place. Each value is scaled on its
  // own: bounds {10, 20, 110, 45} at 144 dpi give x 15, y 30, width 150 and height 38 (25 × 1.5
  // rounded).
  if (GetWindowLongPtrW(hwnd_, GWL_STYLE) & WS_CHILD) {
    MoveWindow(hwnd_, Scale(bounds_.left), Scale(bounds_.top), Scale(bounds_.right - bounds_.left),
               Scale(bounds_.bottom - bounds_.top), TRUE);
  }
}

void Win32Native::SetFont(const TFont& font) {
  // The new handle must exist before FontChanged, which rebuilds from it, and the repaint shows
  // the result.
  font_ = font;
  MakeFontHandle();
  FontChanged();
  Repaint();
}

void Win32Native::MakeFontHandle() {
  // Each object owns at most one HFONT: the old one is deleted on replacement, and the destructor
  // deletes the last.
  if (hfont_ != nullptr) {
    DeleteObject(hfont_);
  }
  hfont_ = MakeFont(font_, Dpi());
}

void Win32Native::DpiChanged() {
  // The same order as SetFont, with the bounds scaled again before the repaint.
  MakeFontHandle();
  FontChanged();
  ApplyBounds();
  Repaint();
}

void Win32Native::Repaint() const {
  // RDW_ALLCHILDREN repaints the children too, since their background can come from this control.
  RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void Win32Native::SetAccessibleName(const std::wstring& name) {
  accessible_name_ = name;
  // The name is stored before the event, so that a screen reader that re-reads it through Facts
  // gets the new one.
  NotifyAccessibleEvent(hwnd_, EVENT_OBJECT_NAMECHANGE);
}

void Win32Native::SetAccessibleDescription(const std::wstring& description) {
  accessible_description_ = description;
  NotifyAccessibleEvent(hwnd_, EVENT_OBJECT_DESCRIPTIONCHANGE);
}

COLORREF Win32Native::Background() const {
  // Starts at the owner and climbs its parents. For a label in a panel with its own colour, inside
  // a form without one, this is the panel's colour. When none has a colour, or there is no owner,
  // it is kFace.
  for (const TControl* control = owner_; control != nullptr; control = control->Parent()) {
    if (control->HasOwnColor()) {
      return ToColorRef(control->Color());
    }
  }
  return kFace;
}

}  // namespace toolkit::internal
