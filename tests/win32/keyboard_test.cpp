// Keys on the Win32 back-end that the test driver does not send, posted as the system sends
// them and taken through the program's own loop: a key still down, and Tab in a scrolled window.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/form.h"
#include "toolkit/group_box.h"
#include "toolkit/label.h"
#include "toolkit/win32/testing.h"

namespace toolkit {
namespace {

using testing::HwndOf;
using testing::RunLoopFor;

constexpr LPARAM kFirstPress = 0x00000001;
constexpr LPARAM kRelease = static_cast<LPARAM>(0xC0000001);

void Post(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  PostMessageW(hwnd, message, wparam, lparam);
}

void Settle() {
  RunLoopFor(std::chrono::milliseconds(30));
}

// The window keeps a form-level field, then two panels whose controls are made out of their
// tab order: the chain is edit, a0, a1, b0, b1.
class Win32KeyboardTest : public ::testing::Test {
 protected:
  Win32KeyboardTest() {
    form_.SetPosition(5, 2);
    form_.SetOuterSize(500, 300);
    field_ = &form_.Add<TEdit>("edit");
    field_->SetBounds(10, 10, 80, 24);
    field_->SetTabOrder(0);
    TGroupBox& a = form_.Add<TGroupBox>("A");
    a.SetBounds(10, 40, 200, 100);
    a.SetCaption("&Alpha");
    a.SetTabOrder(1);
    a1_ = &AddButton(a, "a1", 1, 100);
    a0_ = &AddButton(a, "a0", 0, 20);
    TGroupBox& b = form_.Add<TGroupBox>("B");
    b.SetBounds(220, 40, 200, 100);
    b.SetCaption("&Команда A&&B");
    b.SetTabOrder(2);
    b0_ = &AddButton(b, "b0", 0, 20);
    b1_ = &AddButton(b, "b1", 1, 100);
    TLabel& label = form_.Add<TLabel>("label");
    label.SetBounds(10, 150, 100, 20);
    label.SetCaption("label");
    for (TButton* button : {a0_, a1_, b0_, b1_}) {
      button->SetOnClick([this, button] { clicks_.push_back(button->Name()); });
    }
    form_.Show();
    Settle();
  }

  static TButton& AddButton(TGroupBox& box, const std::string& name, int order, int left) {
    TButton& button = box.Add<TButton>(name);
    button.SetBounds(left, 40, 60, 25);
    button.SetCaption(name);
    button.SetTabOrder(order);
    return button;
  }

  TForm form_;
  TEdit* field_;
  TButton* a0_;
  TButton* a1_;
  TButton* b0_;
  TButton* b1_;
  std::vector<std::string> clicks_;
};

TEST_F(Win32KeyboardTest, AKeyStillDownIsNoClickYet) {
  struct Message {
    UINT message;
    WPARAM wparam;
    LPARAM lparam;
  };
  struct Case {
    const char* what;
    std::vector<Message> messages;
    size_t clicks;
  };
  // The rest of the clicks and presses are the toolkit's contract (tests/toolkit_contract).
  const std::vector<Case> cases = {
      {"Space still down", {{WM_KEYDOWN, VK_SPACE, kFirstPress}}, 0},
  };
  for (const bool enabled : {true, false}) {
    for (const Case& c : cases) {
      a0_->SetEnabled(true);
      a0_->SetFocus();
      a0_->SetEnabled(enabled);
      clicks_.clear();
      for (const Message& m : c.messages) {
        Post(HwndOf(*a0_), m.message, m.wparam, m.lparam);
      }
      Settle();
      EXPECT_EQ(clicks_.size(), enabled ? c.clicks : 0u)
          << c.what << (enabled ? "" : " on a disabled button");
      // Leave no key half pressed for the next case.
      Post(HwndOf(*a0_), WM_KEYUP, VK_SPACE, kRelease);
      Settle();
    }
  }
}

// On a window made smaller than its controls' extent (the window opens large enough for them,
// and the host drags its edge), Tab scrolls the focused control fully into view, however little
// of it showed before.
TEST(Win32ScrollTest, TabShowsTheWholeFocusedControl) {
  TForm form;
  form.SetPosition(5, 2);
  TButton& top_left = form.Add<TButton>("top_left");
  top_left.SetBounds(10, 10, 60, 25);
  top_left.SetTabOrder(0);
  TButton& distant = form.Add<TButton>("distant");
  distant.SetBounds(600, 400, 60, 25);
  distant.SetTabOrder(1);
  TEdit& wide = form.Add<TEdit>("wide");
  wide.SetBounds(150, 160, 300, 24);
  wide.SetTabOrder(2);
  form.Show();
  Settle();
  SetWindowPos(HwndOf(form), nullptr, 0, 0, 400, 300, SWP_NOMOVE | SWP_NOZORDER);
  Settle();
  RECT client;
  GetClientRect(HwndOf(form), &client);
  ASSERT_LT(client.right, 660) << "the window is not smaller than its controls";
  ASSERT_LT(client.bottom, 425);
  const auto shown_whole = [&](const TControl& control) {
    RECT rect;
    GetWindowRect(HwndOf(control), &rect);
    MapWindowPoints(nullptr, HwndOf(form), reinterpret_cast<POINT*>(&rect), 2);
    return rect.left >= 0 && rect.top >= 0 && rect.right <= client.right &&
           rect.bottom <= client.bottom;
  };
  top_left.SetFocus();
  EXPECT_TRUE(shown_whole(top_left));
  for (const TControl* next : {static_cast<TControl*>(&distant), static_cast<TControl*>(&wide),
                               static_cast<TControl*>(&top_left)}) {
    Post(GetFocus(), WM_KEYDOWN, VK_TAB, kFirstPress);
    Settle();
    ASSERT_TRUE(next->Focused());
    EXPECT_TRUE(shown_whole(*next)) << next->Name();
  }
}

}  // namespace
}  // namespace toolkit
