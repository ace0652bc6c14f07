/*
 * Keeps a form's top-level window and its content child in step with the extent of its controls.
 * SetExtent, WM_SIZE, placing and DPI moves lead to UpdateScrollBars, which decides which bars the
 * extent needs and stores clamped offsets in scrolled_. PlaceContent then moves the content window
 * by minus those offsets. Open fits the frame to the monitor's work area and fits it again when
 * the drawn frame differs from the described one. Focus survives deactivation through
 * focus_to_restore_, and Tab, mnemonics, focusless activation and closing go to handlers the owner
 * sets.
 */
#include "toolkit/win32/form_window.h"

#include <algorithm>
#include <tuple>

#include "toolkit/shared/scroll_into_view.h"
#include "toolkit/shared/window_fit.h"
#include "toolkit/win32/look.h"
#include "toolkit/win32/system_functions.h"

namespace toolkit::internal {

namespace {

// The window is created with this style and its frame is described with it too, so the two agree.
constexpr DWORD kFormStyle = WS_OVERLAPPEDWINDOW | WS_HSCROLL | WS_VSCROLL | WS_CLIPCHILDREN;

Rect WorkAreaAt(Point point) {
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  GetMonitorInfoW(MonitorFromPoint({point.x, point.y}, MONITOR_DEFAULTTONEAREST), &info);
  const RECT& work = info.rcWork;
  // The work area of the monitor nearest the point, as left, top, width and height.
  return {work.left, work.top, work.right - work.left, work.bottom - work.top};
}

}  // namespace

ContentWindow::ContentWindow(HWND form) {
  Create(RegisterClassFor(L"ToolkitFormContent"), WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, form);
}

LRESULT ContentWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  // Fills the whole content with Background(), also when it is printed into another DC; returning
  // 1 marks the background as erased.
  if (message == WM_ERASEBKGND || message == WM_PRINTCLIENT) {
    RECT client;
    GetClientRect(Hwnd(), &client);
    Fill(reinterpret_cast<HDC>(wparam), client, Background());
    return 1;
  }
  return Win32Native::OnMessage(message, wparam, lparam);
}

FormWindow::FormWindow() {
  Create(RegisterClassFor(L"ToolkitForm"), kFormStyle, 0, nullptr);
}

void FormWindow::SetCaption(const std::wstring& caption) {
  caption_ = caption;
  SetWindowTextW(Hwnd(), caption.c_str());
}

AccessibleFacts FormWindow::Facts() const {
  AccessibleFacts facts = Win32Native::Facts();
  // The caption is the accessible name only when no other name is set.
  if (facts.name.empty()) {
    facts.name = caption_;
  }
  return facts;
}

void FormWindow::SetOuterPosition(POINT position) {
  outer_position_ = position;
  // A hidden window only records the position; Open applies it through FittedFrame.
  if (IsWindowVisible(Hwnd())) {
    SetWindowPos(Hwnd(), nullptr, Scale(position.x), Scale(position.y), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void FormWindow::SetOuterSize(SIZE size) {
  outer_size_ = size;
}

void FormWindow::SetExtent(SIZE extent) {
  // Every step of a gauge's marker asks again, with the extent as it was: the scroll bars and
  // the content's window, set again, cost the loop a millisecond and more under Wine.
  if (extent_shown_ && extent.cx == extent_.cx && extent.cy == extent_.cy) {
    return;
  }
  extent_ = extent;
  UpdateScrollBars();
}

void FormWindow::LoadIcons() {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  // Tries the named resource, then resource id 1, at the system's icon size for this window's DPI;
  // null if neither loads.
  const auto load = [instance, this](int metric) -> HICON {
    const int size = SystemMetricForDpi(metric, static_cast<UINT>(Dpi()));
    const wchar_t* const names[] = {L"QS_ICON", MAKEINTRESOURCEW(1)};
    for (const wchar_t* name : names) {
      if (auto* icon = static_cast<HICON>(LoadImageW(instance, name, IMAGE_ICON, size, size, 0))) {
        return icon;
      }
    }
    return nullptr;
  };
  // Icons from an earlier load, such as before a DPI change, are destroyed before new ones replace
  // them.
  for (HICON icon : {big_icon_, small_icon_}) {
    if (icon != nullptr) {
      DestroyIcon(icon);
    }
  }
  big_icon_ = load(SM_CXICON);
  small_icon_ = load(SM_CXSMICON);
  SendMessageW(Hwnd(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big_icon_));
  SendMessageW(Hwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small_icon_));
}

SIZE FormWindow::DescribedDecoration() const {
  RECT decoration{0, 0, 0, 0};
  // An empty client rectangle grown by the frame gives the frame's whole width and height.
  AdjustWindowRectForDpi(&decoration, kFormStyle, 0, static_cast<UINT>(Dpi()));
  return {decoration.right - decoration.left, decoration.bottom - decoration.top};
}

SIZE FormWindow::DrawnDecoration() const {
  RECT window;
  RECT client;
  GetWindowRect(Hwnd(), &window);
  GetClientRect(Hwnd(), &client);
  // A scroll bar shown takes its room from the client area, not from the frame.
  const SIZE bars = ShownScrollBars();
  return {window.right - window.left - client.right - bars.cx,
          window.bottom - window.top - client.bottom - bars.cy};
}

SIZE FormWindow::ShownScrollBars() const {
  SIZE room{0, 0};
  for (const LONG bar : {OBJID_VSCROLL, OBJID_HSCROLL}) {
    SCROLLBARINFO info{};
    info.cbSize = sizeof(info);
    // A bar counts only when the system does not report it invisible; its thickness comes from its
    // own rectangle.
    if (GetScrollBarInfo(Hwnd(), bar, &info) && (info.rgstate[0] & STATE_SYSTEM_INVISIBLE) == 0) {
      if (bar == OBJID_VSCROLL) {
        room.cx = info.rcScrollBar.right - info.rcScrollBar.left;
      } else {
        room.cy = info.rcScrollBar.bottom - info.rcScrollBar.top;
      }
    }
  }
  return room;
}

RECT FormWindow::FittedFrame(SIZE decoration) const {
  RECT current;
  GetWindowRect(Hwnd(), &current);
  // A position set by the program wins; otherwise the window keeps its current corner.
  const Point corner = outer_position_ ? Point{Scale(outer_position_->x), Scale(outer_position_->y)}
                                       : Point{current.left, current.top};
  const WindowFit fit{corner,
                      {Scale(outer_size_.cx), Scale(outer_size_.cy)},
                      {current.right - current.left, current.bottom - current.top},
                      {Scale(extent_.cx), Scale(extent_.cy)},
                      {decoration.cx, decoration.cy}};
  // The fit uses the work area of the monitor under the chosen corner.
  const Rect frame = internal::FittedFrame(fit, WorkAreaAt(corner));
  return {frame.left, frame.top, frame.left + frame.width, frame.top + frame.height};
}

void FormWindow::Place(const RECT& frame) {
  SetWindowPos(Hwnd(), nullptr, frame.left, frame.top, frame.right - frame.left,
               frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
  UpdateScrollBars();
}

void FormWindow::Open() {
  // Placed first with the described frame, since the drawn one can only be measured once the
  // window is shown.
  const SIZE described = DescribedDecoration();
  Place(FittedFrame(described));
  ShowWindow(Hwnd(), SW_SHOW);
  // The frame drawn may be another than the one the system describes (Wine 10's is): the
  // client area would then be too small for the controls and show scroll bars. Measured once
  // the window is shown, and the window sized again for the frame it has.
  const SIZE drawn = DrawnDecoration();
  if (drawn.cx != described.cx || drawn.cy != described.cy) {
    Place(FittedFrame(drawn));
  }
  SetForegroundWindow(Hwnd());
}

void FormWindow::Hide() {
  ShowWindow(Hwnd(), SW_HIDE);
}

void FormWindow::UpdateScrollBars() {
  // Showing or hiding a bar through SetScrollInfo resizes the client area and sends WM_SIZE, which
  // would come back here; content_ is null before SetContent and while the form is torn down.
  if (updating_scroll_bars_ || content_ == nullptr) {
    return;
  }
  updating_scroll_bars_ = true;
  // Which bars the extent calls for is decided on the client area as it is with none shown: the
  // bars shown now narrow it, and would otherwise keep themselves. Showing one bar narrows the
  // view and may call for the other.
  RECT client;
  GetClientRect(Hwnd(), &client);
  const SIZE shown = ShownScrollBars();
  // For example, a 500x300 client area with a 17-pixel vertical bar shown gives a bare area of
  // 517x300.
  const SIZE bare{client.right + shown.cx, client.bottom + shown.cy};
  const UINT dpi = static_cast<UINT>(Dpi());
  const SIZE thickness{FrameMetricForDpi(SM_CXVSCROLL, dpi), FrameMetricForDpi(SM_CYHSCROLL, dpi)};
  const SIZE wanted{Scale(extent_.cx), Scale(extent_.cy)};
  bool horizontal = wanted.cx > bare.cx;
  bool vertical = wanted.cy > bare.cy;
  // For example, with bars 17 pixels thick and a bare area of 517x300, an extent of 600x290 needs
  // a horizontal bar; that leaves 283 down, so a vertical one is needed too, and the view becomes
  // 500x283.
  vertical = vertical || (horizontal && wanted.cy > bare.cy - thickness.cy);
  horizontal = horizontal || (vertical && wanted.cx > bare.cx - thickness.cx);
  const SIZE view{bare.cx - (vertical ? thickness.cx : 0),
                  bare.cy - (horizontal ? thickness.cy : 0)};
  for (const auto& [bar, length, view_length] :
       {std::tuple{SB_HORZ, wanted.cx, view.cx}, std::tuple{SB_VERT, wanted.cy, view.cy}}) {
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    // With no SIF_DISABLENOSCROLL, the system hides a bar whose page covers its whole range, so a
    // bar shows only where the content is longer than the view.
    info.nMax = std::max<int>(0, length - 1);
    info.nPage = static_cast<UINT>(std::max<LONG>(0, view_length));
    // The old offset is clamped so the content's far edge never scrolls inside the view; a length
    // of 600 in a view of 500 allows offsets 0 to 100.
    info.nPos = std::clamp<int>(bar == SB_HORZ ? scrolled_.x : scrolled_.y, 0,
                                std::max<int>(0, length - view_length));
    SetScrollInfo(Hwnd(), bar, &info, TRUE);
    (bar == SB_HORZ ? scrolled_.x : scrolled_.y) = info.nPos;
  }
  updating_scroll_bars_ = false;
  PlaceContent();
  extent_shown_ = true;
}

void FormWindow::PlaceContent() {
  if (content_ == nullptr) {
    return;
  }
  RECT client;
  GetClientRect(Hwnd(), &client);
  // The content is never smaller than the client area, so its background fills the view when the
  // extent is smaller.
  const int width = std::max<int>(Scale(extent_.cx), client.right);
  const int height = std::max<int>(Scale(extent_.cy), client.bottom);
  SetWindowPos(content_->Hwnd(), nullptr, -scrolled_.x, -scrolled_.y, width, height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::Scroll(int bar, int position) {
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_POS;
  info.nPos = position;
  SetScrollInfo(Hwnd(), bar, &info, TRUE);
  GetScrollInfo(Hwnd(), bar, &info);  // clamped to the range
  (bar == SB_HORZ ? scrolled_.x : scrolled_.y) = info.nPos;
  PlaceContent();
}

void FormWindow::OnScrollMessage(int bar, WPARAM wparam) {
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_ALL;
  GetScrollInfo(Hwnd(), bar, &info);
  int position = info.nPos;
  // One line step is 20 pixels at 96 dpi, scaled to the window's DPI.
  const int line = Scale(20);
  switch (LOWORD(wparam)) {
    case SB_LINEUP:
      position -= line;
      break;
    case SB_LINEDOWN:
      position += line;
      break;
    case SB_PAGEUP:
      position -= static_cast<int>(info.nPage);
      break;
    case SB_PAGEDOWN:
      position += static_cast<int>(info.nPage);
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      // While the thumb is dragged, nTrackPos holds its place and nPos does not yet.
      position = info.nTrackPos;
      break;
    case SB_TOP:
      position = info.nMin;
      break;
    case SB_BOTTOM:
      // This is past the last reachable offset; Scroll reads back the position the system clamps
      // it to.
      position = info.nMax;
      break;
    default:
      return;
  }
  Scroll(bar, position);
}

void FormWindow::ScrollIntoView(HWND window) {
  if (content_ == nullptr) {
    return;
  }
  RECT rect;
  GetWindowRect(window, &rect);
  // Converts the window's screen rectangle into the content's coordinates, which are the ones
  // scrolled_ counts in.
  MapWindowPoints(nullptr, content_->Hwnd(), reinterpret_cast<POINT*>(&rect), 2);
  RECT client;
  GetClientRect(Hwnd(), &client);
  // Each axis is scrolled on its own, from the current offset and view length and the window's
  // start and length.
  Scroll(SB_HORZ, ScrollAxisTo({scrolled_.x, client.right}, {rect.left, rect.right - rect.left}));
  Scroll(SB_VERT, ScrollAxisTo({scrolled_.y, client.bottom}, {rect.top, rect.bottom - rect.top}));
}

void FormWindow::FocusNextPrev(bool forward) const {
  if (on_focus_next_prev_) {
    on_focus_next_prev_(forward);
  }
}

bool FormWindow::Mnemonic(wchar_t character) const {
  return on_mnemonic_ && on_mnemonic_(character);
}

void FormWindow::Activated() {
  // Taken and cleared first, so a remembered control is never restored on a later activation.
  HWND restore = focus_to_restore_;
  focus_to_restore_ = nullptr;
  const bool first = !activated_before_;
  activated_before_ = true;
  // The remembered control is used only if it is still in this window, enabled and visible.
  if (restore != nullptr && IsChild(Hwnd(), restore) && IsWindowEnabled(restore) &&
      IsWindowVisible(restore)) {
    SetFocus(restore);
    return;
  }
  HWND focus = GetFocus();
  if (focus != nullptr && IsChild(Hwnd(), focus)) {
    return;
  }
  if (on_activated_without_focus_) {
    on_activated_without_focus_(first);
  }
  focus = GetFocus();
  // If the handler left no focus in this window, the window takes it itself, so Tab and mnemonics
  // still reach the form.
  if (focus != Hwnd() && !IsChild(Hwnd(), focus)) {
    SetFocus(Hwnd());
  }
}

void FormWindow::DpiMoved(const RECT& suggested) {
  // Every window made by the toolkit in this one, content and panels before their controls.
  EnumChildWindows(
      Hwnd(),
      [](HWND child, LPARAM) CALLBACK -> BOOL {
        if (Win32Native* native = Win32Native::From(child)) {
          native->DpiChanged();
        }
        return TRUE;
      },
      0);
  // The form is rescaled after its children; its icons are then reloaded at the new DPI before the
  // move to the system's suggested rectangle.
  DpiChanged();
  LoadIcons();
  SetWindowPos(Hwnd(), nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  UpdateScrollBars();
}

LRESULT FormWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_SIZE:
      UpdateScrollBars();
      return 0;
    case WM_HSCROLL:
      OnScrollMessage(SB_HORZ, wparam);
      return 0;
    case WM_VSCROLL:
      OnScrollMessage(SB_VERT, wparam);
      return 0;
    case WM_MOUSEWHEEL:
      // One WHEEL_DELTA notch scrolls 60 pixels at 96 dpi; a positive delta, rolling away from the
      // user, moves the view up.
      Scroll(SB_VERT, scrolled_.y - MulDiv(GET_WHEEL_DELTA_WPARAM(wparam), Scale(60), WHEEL_DELTA));
      return 0;
    case WM_ACTIVATE:
      // On deactivation the focused child is remembered so that Activated can give it back.
      if (LOWORD(wparam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        focus_to_restore_ = focus != nullptr && IsChild(Hwnd(), focus) ? focus : nullptr;
      } else if (HIWORD(wparam) == 0) {  // not minimised
        Activated();
      }
      return 0;
    case WM_DPICHANGED:
      DpiMoved(*reinterpret_cast<const RECT*>(lparam));
      return 0;
    case WM_CLOSE:
      // Closing only hides the window, which is not destroyed here; the handler decides what else
      // follows.
      Hide();
      if (on_close_) {
        on_close_();
      }
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the content covers the client area
    default:
      return Win32Native::OnMessage(message, wparam, lparam);
  }
}

}  // namespace toolkit::internal
