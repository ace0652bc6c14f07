// The top-level window behind TForm and the content window inside it that the form's controls
// sit on. The content is as large as the controls' extent or the client area, whichever is
// larger: made smaller than the extent, the window shows scroll bars and the content moves
// under them.
//
// The window opens at the outer place and size asked for, frame included, with a client area
// no smaller than the extent, where that fits into the work area of its monitor (the screen
// less the taskbar); otherwise it is fitted into the work area, and the client area scrolls.
// Places and sizes are pixels at 96 dpi, scaled to the monitor's dpi; when the window moves to
// a monitor of another dpi, everything in it is scaled again.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "toolkit/win32/native_control.h"

namespace toolkit::internal {

class ContentWindow : public Win32Native {
 public:
  explicit ContentWindow(HWND form);

 protected:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
};

class FormWindow : public Win32Native {
 public:
  FormWindow();

  void SetContent(ContentWindow* content) { content_ = content; }
  void SetCaption(const std::wstring& caption);
  void SetOuterPosition(POINT position);
  void SetOuterSize(SIZE size);
  void SetExtent(SIZE extent);
  // The icon from the program's resources, in the sizes the window's title bar and the
  // taskbar ask for.
  void LoadIcons();
  void Open();
  void Hide();
  // Scrolls as little as it takes to show the whole of the window (a descendant of the
  // content); where it is larger than the view, its top left.
  void ScrollIntoView(HWND window);

  // Tab and Shift+Tab, from the event loop: told whether forward.
  void SetOnFocusNextPrev(std::function<void(bool)> handler) {
    on_focus_next_prev_ = std::move(handler);
  }
  void FocusNextPrev(bool forward) const;
  // Alt with a character, from the event loop; the handler tells whether it was a mnemonic.
  void SetOnMnemonic(std::function<bool(wchar_t)> handler) { on_mnemonic_ = std::move(handler); }
  bool Mnemonic(wchar_t character) const;
  // Runs when the window becomes active with no control to give the focus back to; told
  // whether it is the window's first activation.
  void SetOnActivatedWithoutFocus(std::function<void(bool)> handler) {
    on_activated_without_focus_ = std::move(handler);
  }
  void SetOnClose(std::function<void()> handler) { on_close_ = std::move(handler); }

 protected:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  AccessibleFacts Facts() const override;

 private:
  // The frame around the client area at the window's DPI, as the system describes it for the
  // window's style, and as the window has it now.
  SIZE DescribedDecoration() const;
  SIZE DrawnDecoration() const;
  // The room the scroll bars shown take, across and down.
  SIZE ShownScrollBars() const;
  // The window's place and size for a frame of that size around the client area.
  RECT FittedFrame(SIZE decoration) const;
  void Place(const RECT& frame);
  void UpdateScrollBars();
  void Scroll(int bar, int position);
  void OnScrollMessage(int bar, WPARAM wparam);
  void PlaceContent();
  void Activated();
  void DpiMoved(const RECT& suggested);

  ContentWindow* content_ = nullptr;
  std::wstring caption_;
  std::optional<POINT> outer_position_;
  SIZE outer_size_{0, 0};
  SIZE extent_{0, 0};
  // Whether the scroll bars and the content's window have been set for extent_.
  bool extent_shown_ = false;
  POINT scrolled_{0, 0};
  bool updating_scroll_bars_ = false;
  bool activated_before_ = false;
  HWND focus_to_restore_ = nullptr;
  HICON big_icon_ = nullptr;
  HICON small_icon_ = nullptr;
  std::function<void(bool)> on_focus_next_prev_;
  std::function<bool(wchar_t)> on_mnemonic_;
  std::function<void(bool)> on_activated_without_focus_;
  std::function<void()> on_close_;
};

}  // namespace toolkit::internal
