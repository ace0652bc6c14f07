// The Win32 controls' colours, read from a capture of their windows (PrintWindow): the faces,
// bevels, focus mark and caption colours the Linux build shows.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/button.h"
#include "toolkit/color.h"
#include "toolkit/edit.h"
#include "toolkit/form.h"
#include "toolkit/group_box.h"
#include "toolkit/label.h"
#include "toolkit/win32/testing.h"

namespace toolkit {
namespace {

using testing::HwndOf;

// One colour as 0–255 channels; the defaulted == lets EXPECT_EQ compare pixels, and the operator<<
// below prints them in failure messages.
struct Pixel {
  int r, g, b;
  friend bool operator==(const Pixel&, const Pixel&) = default;
};

std::ostream& operator<<(std::ostream& out, const Pixel& p) {
  return out << "(" << p.r << ", " << p.g << ", " << p.b << ")";
}

// The window's client area as it draws itself, pixel by pixel.
class Capture {
 public:
  // Draws the window into a memory bitmap the size of its client area, then copies the bits out so
  // that every GDI object can be released before the constructor returns.
  explicit Capture(HWND hwnd) {
    RECT client;
    GetClientRect(hwnd, &client);
    width_ = client.right;
    height_ = client.bottom;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width_;
    info.bmiHeader.biHeight = -height_;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(dc, bitmap);
    PrintWindow(hwnd, dc, PW_CLIENTONLY);
    // GDI may batch drawing, so the bits are read directly only after this flush.
    GdiFlush();
    const auto* words = static_cast<const std::uint32_t*>(bits);
    // At 32 bits per pixel the rows carry no padding, so pixel (x, y) is word y * width + x.
    pixels_.assign(words, words + static_cast<size_t>(width_) * height_);
    // The bitmap is selected out again before it is deleted.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
  }

  int Width() const { return width_; }
  int Height() const { return height_; }
  Pixel At(int x, int y) const {
    // Each word holds the blue, green, red and unused bytes in little-endian order, so 0x00FF0000
    // gives (255, 0, 0). There is no bounds check: x and y must lie inside the capture.
    const std::uint32_t word = pixels_[static_cast<size_t>(y) * width_ + x];
    return {static_cast<int>((word >> 16) & 0xFF), static_cast<int>((word >> 8) & 0xFF),
            static_cast<int>(word & 0xFF)};
  }
  // How many pixels are near the colour (antialiased text is never wholly one colour).
  int CountNear(Pixel colour, int tolerance) const {
    int count = 0;
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        const Pixel p = At(x, y);
        // Each channel is tested on its own, so with tolerance 60 the pixel (200, 40, 30) counts
        // as near red.
        if (std::abs(p.r - colour.r) <= tolerance && std::abs(p.g - colour.g) <= tolerance &&
            std::abs(p.b - colour.b) <= tolerance) {
          ++count;
        }
      }
    }
    return count;
  }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

constexpr Pixel kFace{240, 240, 240};
constexpr Pixel kDisabledBase{240, 240, 240};
constexpr Pixel kWhite{255, 255, 255};
constexpr Pixel kRed{255, 0, 0};
constexpr Pixel kGrey{120, 120, 120};

class Win32LookTest : public ::testing::Test {
 protected:
  // The 30 ms loop lets every window paint once before a test captures it.
  Win32LookTest() {
    form_.SetColor(clMoneyGreen);
    panel_ = &form_.Add<TGroupBox>("panel");
    panel_->SetBounds(8, 8, 300, 150);
    panel_->SetCaption("Команда №1");
    ok_ = &panel_->Add<TButton>("ok");
    ok_->SetBounds(20, 40, 57, 25);
    ok_->SetCaption("Ok");
    ok_->SetTabOrder(0);
    // Only ok_ gets the red font, so its caption can be counted by colour; other_ keeps the
    // default font.
    ok_->SetFont({"MS Sans Serif", 16, false, clRed});
    other_ = &panel_->Add<TButton>("other");
    other_->SetBounds(100, 40, 57, 25);
    other_->SetTabOrder(1);
    bar_ = &panel_->Add<TLabel>("bar");
    // A 40 × 6 maroon label, so that the first label test expects exactly 240 maroon pixels.
    bar_->SetBounds(20, 80, 40, 6);
    bar_->SetColor(clMaroon);
    plain_ = &panel_->Add<TLabel>("plain");
    plain_->SetBounds(20, 100, 40, 10);
    form_.Show();
    testing::RunLoopFor(std::chrono::milliseconds(30));
  }

  TForm form_;
  TGroupBox* panel_;
  TButton* ok_;
  TButton* other_;
  TLabel* bar_;
  TLabel* plain_;
};

TEST_F(Win32LookTest, AButtonHasItsFaceBevelAndRedCaption) {
  // Moving the focus to other_ keeps ok_ free of the focus mark.
  other_->SetFocus();
  const Capture button(HwndOf(*ok_));
  // The corner coordinates come from the size, so the test stops here if the width is wrong; with
  // 57, right is 56.
  ASSERT_EQ(button.Width(), 57);
  const int right = button.Width() - 1;
  const int bottom = button.Height() - 1;
  EXPECT_EQ(button.At(0, 0), kWhite) << "outer light line";
  EXPECT_EQ(button.At(right, bottom), (Pixel{105, 105, 105})) << "outer shadow line";
  EXPECT_EQ(button.At(1, 1), (Pixel{227, 227, 227})) << "inner light line";
  EXPECT_EQ(button.At(right - 1, bottom - 1), (Pixel{160, 160, 160})) << "inner dark line";
  EXPECT_EQ(button.At(3, 3), kFace) << "no focus mark on a button without the focus";
  EXPECT_EQ(button.At(4, bottom / 2), kFace);
  EXPECT_GT(button.CountNear(kRed, 60), 5) << "the caption is not red";
}

TEST_F(Win32LookTest, TheFocusedButtonShowsADottedMarkInItsCaptionColour) {
  ok_->SetFocus();
  // The loop lets the focus change repaint the button before it is captured.
  testing::RunLoopFor(std::chrono::milliseconds(10));
  const Capture button(HwndOf(*ok_));
  // Three lines in: a dot at the corner, a gap beside it, a dot after the gap.
  EXPECT_EQ(button.At(3, 3), kRed);
  EXPECT_EQ(button.At(4, 3), kFace);
  EXPECT_EQ(button.At(5, 3), kRed);
  EXPECT_EQ(button.At(3, 5), kRed);
}

TEST_F(Win32LookTest, ADisabledButtonHasAGreyCaptionAndNoMark) {
  ok_->SetFocus();
  // The button is focused before it is disabled, so the empty (3, 3) is checked on a button that
  // was given the focus.
  ok_->SetEnabled(false);
  testing::RunLoopFor(std::chrono::milliseconds(10));
  const Capture button(HwndOf(*ok_));
  // Not one pixel may come within 60 of red, not even antialiased edges.
  EXPECT_EQ(button.CountNear(kRed, 60), 0);
  EXPECT_GT(button.CountNear(kGrey, 30), 5);
  EXPECT_EQ(button.At(3, 3), kFace);
}

TEST_F(Win32LookTest, LabelsShowTheirOwnColourOrFollowTheirPanels) {
  EXPECT_EQ(Capture(HwndOf(*bar_)).CountNear({128, 0, 0}, 0), 40 * 6);
  // The plain label has no colour of its own and shows the form's green.
  EXPECT_EQ(Capture(HwndOf(*plain_)).At(5, 5), (Pixel{192, 220, 192})) << "the form's colour";
  panel_->SetColor(clWhite);
  testing::RunLoopFor(std::chrono::milliseconds(10));
  EXPECT_EQ(Capture(HwndOf(*plain_)).At(5, 5), kWhite) << "not the panel's new colour";
  // The bar keeps its own maroon after the panel turns white.
  EXPECT_EQ(Capture(HwndOf(*bar_)).At(5, 2), (Pixel{128, 0, 0}));
}

TEST_F(Win32LookTest, AFieldIsWhiteOrItsOwnColourAndGreyWhenDisabled) {
  TEdit& field = panel_->Add<TEdit>("field");
  field.SetBounds(180, 80, 49, 45);
  field.SetFont({"MS Sans Serif", 32, true, clNavy});
  field.SetText("7");
  testing::RunLoopFor(std::chrono::milliseconds(10));
  // Each call takes a new capture, so every check sees the field's current painting; (2, 2) lies
  // just inside its edge.
  const auto background = [&] { return Capture(HwndOf(field)).At(2, 2); };
  EXPECT_EQ(background(), kWhite);
  EXPECT_GT(Capture(HwndOf(field)).CountNear({0, 0, 128}, 40), 5) << "the text is not navy";
  field.SetColor(clRed);
  testing::RunLoopFor(std::chrono::milliseconds(10));
  EXPECT_EQ(background(), kRed);
  field.SetEnabled(false);
  testing::RunLoopFor(std::chrono::milliseconds(10));
  // Disabled, the field shows this base colour even though its own colour is still red.
  EXPECT_EQ(background(), kDisabledBase);
  EXPECT_EQ(Capture(HwndOf(field)).CountNear({0, 0, 128}, 40), 0) << "navy text when disabled";
}

}  // namespace
}  // namespace toolkit
