// The window behind a control: one HWND per control, so that each answers screen readers for
// itself. The control's place and font are kept in pixels at 96 dpi and turned into device
// pixels at the window's dpi, again whenever the dpi changes.
#pragma once

#include <windows.h>

#include <string>

#include "toolkit/control.h"
#include "toolkit/font.h"
#include "toolkit/win32/accessible_object.h"

namespace toolkit::internal {

class Win32Native : public NativeControl {
 public:
  ~Win32Native() override;

  // The object behind a window made by the toolkit, or nullptr.
  static Win32Native* From(HWND hwnd);

  void Attach(TControl& control) override { owner_ = &control; }
  HWND Hwnd() const { return hwnd_; }
  // The control of the window; the form for its content window.
  TControl* Owner() const { return owner_; }
  void SetOwner(TControl* owner) { owner_ = owner; }

  int Dpi() const;
  int Line() const;
  int Scale(int length) const;

  void SetBounds(RECT logical);
  const RECT& Bounds() const { return bounds_; }

  void SetFont(const TFont& font);
  const TFont& Font() const { return font_; }
  HFONT FontHandle() const { return hfont_; }

  void SetAccessibleName(const std::wstring& name);
  void SetAccessibleDescription(const std::wstring& description);

  // Whether Tab stops at the control (buttons and edits).
  virtual bool TakesTabFocus() const { return false; }
  // Takes the dpi the window is on now: places and fonts again in device pixels.
  virtual void DpiChanged();
  void Repaint() const;

 protected:
  Win32Native() = default;
  // Makes the window; class_name must come from RegisterClassFor, or be a system class, which
  // then gets this object's window procedure in front of its own.
  void Create(const wchar_t* class_name, DWORD style, DWORD ex_style, HWND parent);
  static const wchar_t* RegisterClassFor(const wchar_t* class_name);

  virtual LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT Default(UINT message, WPARAM wparam, LPARAM lparam);
  virtual AccessibleFacts Facts() const;
  // The Alt key of the panel the window is or lies in ("Alt+Q"), empty outside any.
  std::wstring KeyboardShortcut() const;
  // The colours of a system control that its parent is asked for (WM_CTLCOLOR...).
  virtual LRESULT ControlColors(HDC) { return 0; }
  // Made again after a font or dpi change.
  virtual void FontChanged() {}
  // The colour behind the control: its own, or that of the first of its parents with one.
  COLORREF Background() const;
  const std::wstring& AccessibleName() const { return accessible_name_; }
  const std::wstring& AccessibleDescription() const { return accessible_description_; }

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  void ApplyBounds() const;
  void MakeFontHandle();

  HWND hwnd_ = nullptr;
  WNDPROC system_proc_ = nullptr;
  TControl* owner_ = nullptr;
  RECT bounds_{};
  TFont font_;
  HFONT hfont_ = nullptr;
  std::wstring accessible_name_;
  std::wstring accessible_description_;
};

inline Win32Native& NativeOf(const TControl& control) {
  return static_cast<Win32Native&>(control.Native());
}

inline HWND HwndOf(const TControl& control) {
  return NativeOf(control).Hwnd();
}

// The window that the controls made in the container sit on.
inline HWND ClientHwndOf(const TWinControl& container) {
  return static_cast<Win32Native&>(container.ClientNative()).Hwnd();
}

}  // namespace toolkit::internal
