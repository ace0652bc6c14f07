// A control that the toolkit draws whole, with a caption: buttons, labels and panels. It answers
// the paint messages (also WM_PRINTCLIENT, for captures and magnifiers) and tells screen readers
// its caption as its name unless it was given one.
#pragma once

#include <windows.h>

#include <string>

#include "toolkit/win32/native_control.h"

namespace toolkit::internal {

class DrawnWindow : public Win32Native {
 public:
  void SetCaption(const std::wstring& caption);
  const std::wstring& Caption() const { return caption_; }

 protected:
  DrawnWindow(const wchar_t* class_name, DWORD style, HWND parent, AccessibleRole role);
  // Draws the whole control into dc.
  virtual void Paint(HDC dc) = 0;
  // What a screen reader says for the caption.
  virtual std::wstring SpokenCaption() const { return caption_; }
  virtual void CaptionChanged() {}
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  AccessibleFacts Facts() const override;

 private:
  std::wstring caption_;
  AccessibleRole role_;
};

}  // namespace toolkit::internal
