// The window's size on opening: its client area holds the controls' extent, whatever frame the
// system draws around it, and shows no scroll bar while the window fits on the screen.
#include <gtest/gtest.h>

#include <chrono>

#include "toolkit/form.h"
#include "toolkit/label.h"
#include "toolkit/win32/testing.h"

namespace toolkit {
namespace {

using testing::HwndOf;

bool ScrollBarShown(HWND hwnd, LONG bar) {
  SCROLLBARINFO info{};
  info.cbSize = sizeof(info);
  return GetScrollBarInfo(hwnd, bar, &info) && (info.rgstate[0] & STATE_SYSTEM_INVISIBLE) == 0;
}

struct SizeCase {
  const char* what;
  int outer_width;  // 0: not asked for
  int outer_height;
  // The client area expected at 96 dpi, the controls reaching to (600, 400); 0: the window
  // itself is as large as asked for.
  int client_width;
  int client_height;
};

void PrintTo(const SizeCase& c, std::ostream* out) {
  *out << c.what;
}

class Win32FormSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(Win32FormSizeTest, ClientAreaHoldsTheControlsWithoutScrollBars) {
  const SizeCase& c = GetParam();
  TForm form;
  form.SetPosition(10, 10);
  if (c.outer_width > 0) {
    form.SetOuterSize(c.outer_width, c.outer_height);
  }
  TLabel& corner = form.Add<TLabel>("corner");
  corner.SetBounds(580, 380, 20, 20);
  corner.SetCaption("x");
  form.Show();
  testing::RunLoopFor(std::chrono::milliseconds(100));

  HWND hwnd = HwndOf(form);
  RECT client;
  GetClientRect(hwnd, &client);
  if (c.client_width > 0) {
    EXPECT_EQ(client.right, c.client_width);
    EXPECT_EQ(client.bottom, c.client_height);
  } else {
    RECT window;
    GetWindowRect(hwnd, &window);
    EXPECT_EQ(window.right - window.left, c.outer_width);
    EXPECT_EQ(window.bottom - window.top, c.outer_height);
    EXPECT_GE(client.right, 600);
    EXPECT_GE(client.bottom, 400);
  }
  EXPECT_FALSE(ScrollBarShown(hwnd, OBJID_HSCROLL));
  EXPECT_FALSE(ScrollBarShown(hwnd, OBJID_VSCROLL));
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, Win32FormSizeTest,
    ::testing::Values(SizeCase{"NoSizeAskedFor", 0, 0, 600, 400},
                      SizeCase{"AskedSmallerThanTheControls", 300, 200, 600, 400},
                      // Larger than any frame around 600 by 400: the client area is the rest.
                      SizeCase{"AskedLarger", 800, 600, 0, 0}),
    [](const ::testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace toolkit
