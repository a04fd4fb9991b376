// Screen size and snapshots of the Win32 toolkit on the Wine desktop.
#include "toolkit/win32/windows_api.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "tests/support/form_builders.h"
#include "toolkit/toolkit.h"
#include "toolkit/win32/pictures.h"

namespace kestara {
namespace {

using test::MakeForm;

// Colour painted as the window's background; the test expects every pixel it samples to read back
// as this value.
constexpr COLORREF kPainted = RGB(0x20, 0x90, 0xD0);

// A BMP file of one pixel of that colour, tiled over the whole window.
Bytes OnePixelBmp(COLORREF colour) {
  // The file is 58 bytes: a 14-byte file header, a 40-byte info header, then one row holding one
  // pixel of 3 bytes, padded to 4. So the file size is 58, the pixel data starts at offset 54 and
  // the image size is 4.
  Bytes file(58, '\0');
  // Writes the value low byte first over the given byte count; put(2, 58, 4), for example, puts
  // 58, 0, 0, 0 at offsets 2 to 5.
  const auto put = [&file](std::size_t at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) file[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * i));
  };
  file[0] = 'B';
  file[1] = 'M';
  put(2, 58, 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, 1, 4);
  put(22, 1, 4);
  put(26, 1, 2);
  put(28, 24, 2);
  put(34, 4, 4);
  // A 24-bit pixel is stored blue, green, red. Byte 57 stays zero as the row's padding to four
  // bytes.
  put(54, GetBValue(colour), 1);
  put(55, GetGValue(colour), 1);
  put(56, GetRValue(colour), 1);
  return file;
}

// Selects the picture's bitmap into a memory DC to read one pixel, then puts the old object back
// before DeleteDC so the bitmap leaves the DC before the DC goes.
COLORREF PixelOf(const win32::Picture& picture, int x, int y) {
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, picture.bitmap());
  const COLORREF colour = GetPixel(dc, x, y);
  SelectObject(dc, old);
  DeleteDC(dc);
  return colour;
}

class Win32Screen : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartToolkit(); }
  // Runs after every test, including NoWindowNoSnapshot, which has already destroyed W itself.
  void TearDown() override { DestroyForm("W"); }
};

TEST_F(Win32Screen, SizeIsThePrimaryScreens) {
  EXPECT_EQ(ScreenWidth(), GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(ScreenHeight(), GetSystemMetrics(SM_CYSCREEN));
  EXPECT_GT(ScreenWidth(), 0);
  EXPECT_GT(ScreenHeight(), 0);
}

TEST_F(Win32Screen, SnapshotShowsWhatTheWindowPainted) {
  FormDef def = MakeForm("W", 120, 70, OnePixelBmp(kPainted));
  def.alwaysOnTop = true;
  LoadForm(def);
  HWND window = reinterpret_cast<HWND>(WindowHandle(WindowOf("W")));
  ASSERT_NE(window, nullptr);
  // Erases and repaints the window and its children at once. PumpEvents and GdiFlush then let
  // queued painting finish before the snapshot is taken.
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  PumpEvents();
  GdiFlush();

  const win32::Picture picture = win32::Picture::FromBytes(SnapshotArea(WindowHandle(WindowOf("W"))));
  ASSERT_FALSE(picture.empty());
  EXPECT_EQ(picture.width(), 120);
  EXPECT_EQ(picture.height(), 70);
  // The one-pixel background is tiled over 120 x 70, so the whole window should be kPainted. 119
  // and 69 are the last column and row, so the four corners and a middle point are checked.
  for (POINT p : {POINT{0, 0}, POINT{119, 0}, POINT{60, 40}, POINT{0, 69}, POINT{119, 69}})
    EXPECT_EQ(PixelOf(picture, p.x, p.y), kPainted) << p.x << "," << p.y;
}

TEST_F(Win32Screen, NoWindowNoSnapshot) {
  // A zero handle and the handle of a destroyed window must both give empty bytes.
  EXPECT_TRUE(SnapshotArea(0).empty());
  LoadForm(MakeForm("W"));
  const Handle handle = WindowHandle(WindowOf("W"));
  DestroyForm("W");
  EXPECT_TRUE(SnapshotArea(handle).empty());
}

}  // namespace
}  // namespace kestara
