#include "toolkit/win32/label_window.h"

#include "toolkit/win32/look.h"

namespace toolkit::internal {

LabelWindow::LabelWindow(HWND parent) {
  Create(RegisterClassFor(L"ToolkitLabel"), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, parent);
}

void LabelWindow::SetCaption(const std::wstring& caption) {
  caption_ = caption;
  NotifyAccessibleEvent(Hwnd(), EVENT_OBJECT_NAMECHANGE);
  Repaint();
}

AccessibleFacts LabelWindow::Facts() const {
  AccessibleFacts facts = Win32Native::Facts();
  if (facts.name.empty()) {
    facts.name = caption_;
  }
  facts.role = AccessibleRole::kStaticText;
  return facts;
}

LRESULT LabelWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      Paint(BeginPaint(Hwnd(), &paint));
      EndPaint(Hwnd(), &paint);
      return 0;
    }
    case WM_PRINTCLIENT:
      Paint(reinterpret_cast<HDC>(wparam));
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_ENABLE:
      Repaint();
      return 0;
    default:
      return Win32Native::OnMessage(message, wparam, lparam);
  }
}

void LabelWindow::Paint(HDC dc) {
  RECT client;
  GetClientRect(Hwnd(), &client);
  Fill(dc, client, Background());
  if (!caption_.empty()) {
    HGDIOBJ old_font = SelectObject(dc, FontHandle());
    SetTextColor(dc, IsWindowEnabled(Hwnd()) ? ToColorRef(Font().color) : kDisabledText);
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, caption_.c_str(), static_cast<int>(caption_.size()), &client,
              DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, old_font);
  }
}

}  // namespace toolkit::internal
