// The windows on a scaled screen: the program lays them out in the pixels
// of a 96-DPI screen, and the toolkit shows them at the screen's DPI, with
// skins and rounded corners scaled and text drawn at the screen's
// resolution. tests/program/scaled_under_wine.sh runs these cases again
// with the Wine prefix at 144 and 192 DPI; KESTARA_SCREEN_DPI says which.
#include "toolkit/win32/windows_api.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/forms.h"
#include "effects/effects.h"
#include "effects/round_rect_region.h"
#include "tests/support/form_builders.h"
#include "tests/toolkit_win32/input_fixture.h"
#include "toolkit/toolkit.h"
#include "toolkit/win32/gdi_objects.h"
#include "toolkit/win32/pictures.h"
#include "translate/code_page.h"

namespace kestara {
namespace {

using test::MakeControl;
using test::MakeForm;
using test::Native;

int ExpectedDpi() {
  const char* dpi = std::getenv("KESTARA_SCREEN_DPI");
  return dpi && *dpi ? std::atoi(dpi) : 96;
}

// Layout pixels to screen pixels, rounded as Windows' MulDiv rounds.
int Scaled(int layout) { return MulDiv(layout, ExpectedDpi(), 96); }

// The screen's pixels of a window's client area, or of a picture drawn by
// `draw` into a bitmap of that size.
class Pixels {
 public:
  Pixels(int width, int height) : width_(width), height_(height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    bits_ = static_cast<const DWORD*>(bits);
  }
  ~Pixels() { DeleteObject(bitmap_); }
  Pixels(const Pixels&) = delete;
  Pixels& operator=(const Pixels&) = delete;

  static void Of(HWND window, Pixels* into) {
    HDC source = GetDC(window);
    into->Draw([&](HDC dc) { BitBlt(dc, 0, 0, into->width_, into->height_, source, 0, 0, SRCCOPY); });
    ReleaseDC(window, source);
  }
  template <typename Drawing>
  void Draw(Drawing draw) {
    const win32::MemoryDc memory(nullptr, bitmap_);
    draw(memory.dc);
    GdiFlush();
  }
  DWORD At(int x, int y) const { return bits_[y * width_ + x] & 0xFFFFFF; }
  // How many pixels differ from the other's top left part.
  int Differences(const Pixels& other) const {
    int differ = 0;
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) differ += At(x, y) != other.At(x, y);
    return differ;
  }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  int width_;
  int height_;
  HBITMAP bitmap_ = nullptr;
  const DWORD* bits_ = nullptr;
};

SIZE ClientSize(HWND window) {
  RECT r{};
  GetClientRect(window, &r);
  return SIZE{r.right, r.bottom};
}

class Win32Scaling : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartToolkit(); }
  void TearDown() override {
    DestroyForm(kMainWindow);
    DestroyForm("W");
  }
};

// The main window is its layout's size times the screen's scale, and the
// program still reads its layout's numbers; its corners are cut as its
// region says, scaled.
TEST_F(Win32Scaling, TheMainWindowAndItsCornersAreScaled) {
  const FormDef& def = MainWindowForm();
  LoadForm(def);
  const HWND window = Native(WindowOf(kMainWindow));
  RoundWindowCorners(WindowHandle(WindowOf(kMainWindow)), 12);
  RECT frame{};
  GetWindowRect(window, &frame);
  EXPECT_EQ(frame.right - frame.left, Scaled(def.width));
  EXPECT_EQ(frame.bottom - frame.top, Scaled(def.height));
  EXPECT_EQ(GetProp(WindowOf(kMainWindow), Prop::Width).Number(), def.width);
  EXPECT_EQ(GetProp(WindowOf(kMainWindow), Prop::Height).Number(), def.height);
  SetProp(WindowOf(kMainWindow), Prop::Left, 40);
  EXPECT_EQ(GetProp(WindowOf(kMainWindow), Prop::Left).Number(), 40);
  GetWindowRect(window, &frame);
  EXPECT_EQ(frame.left, Scaled(40));

  for (const ControlDef& control : def.controls) {
    const Control named{kMainWindow, control.name};
    const HWND child = Native(named);
    if (!child || control.kind == Kind::ComboBox) continue;
    RECT r{};
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(r.left, Scaled(control.left)) << control.name;
    EXPECT_EQ(r.bottom - r.top, Scaled(control.height)) << control.name;
    EXPECT_EQ(GetProp(named, Prop::Top).Number(), control.top) << control.name;
  }

  // Each corner cut, row by row, at the scaled rows and columns.
  const win32::GdiObject regionObject{CreateRectRgn(0, 0, 0, 0)};
  const HRGN region = static_cast<HRGN>(regionObject.handle);
  ASSERT_NE(GetWindowRgn(window, region), ERROR);
  const Region rows = CreateRoundRectRegion(0, 0, def.width, def.height, 12, 12);
  ASSERT_FALSE(rows.empty());
  for (const RegionRow& row : rows) {
    if (row.y > 8 && row.y < def.height - 8) continue;  // the corners only
    const int top = Scaled(row.y);
    const int bottom = Scaled(row.y + 1) - 1;
    for (int y : {top, bottom}) {
      EXPECT_FALSE(PtInRegion(region, Scaled(row.left) - 1, y)) << row.y;
      EXPECT_TRUE(PtInRegion(region, Scaled(row.left), y)) << row.y;
      EXPECT_TRUE(PtInRegion(region, Scaled(row.right) - 1, y)) << row.y;
      EXPECT_FALSE(PtInRegion(region, Scaled(row.right), y)) << row.y;
    }
  }
}

// A skin is the skin drawn at the screen's scale, smoothed; text is drawn
// by the font at the screen's resolution, not a small text stretched.
TEST_F(Win32Scaling, SkinsAreScaledAndTextIsDrawnAtTheScreensResolution) {
  const Bytes skin = MainWindowForm().background;
  FormDef def = MakeForm("W", 200, 120, skin);
  ControlDef label = MakeControl("Text", Kind::Label, 10, 90, 150, 20, Local("Kestara 在线翻译"));
  label.backColour = 0xFFFFFF;
  def.controls.push_back(label);
  LoadForm(def);
  const HWND window = Native(WindowOf("W"));
  const HWND text = Native(Control{"W", "Text"});
  test::BringForward(window);
  test::Settle();

  const SIZE size = ClientSize(window);
  ASSERT_EQ(size.cx, Scaled(200));
  Pixels shown(size.cx, Scaled(80));  // above the label
  Pixels::Of(window, &shown);
  const win32::Picture picture = win32::Picture::FromBytes(skin);
  ASSERT_FALSE(picture.empty());
  // The whole skin scaled, of which the window shows the top left part.
  Pixels expected(Scaled(picture.width()), Scaled(picture.height()));
  expected.Draw([&](HDC dc) {
    const win32::MemoryDc source(dc, picture.bitmap());
    SetStretchBltMode(dc, HALFTONE);
    SetBrushOrgEx(dc, 0, 0, nullptr);
    StretchBlt(dc, 0, 0, expected.width(), expected.height(), source.dc, 0, 0, picture.width(), picture.height(),
               SRCCOPY);
  });
  EXPECT_EQ(shown.Differences(expected), 0);

  const SIZE textSize = ClientSize(text);
  ASSERT_EQ(textSize.cx, Scaled(150));
  ASSERT_EQ(textSize.cy, Scaled(20));
  Pixels shownText(textSize.cx, textSize.cy);
  Pixels::Of(text, &shownText);
  Pixels expectedText(textSize.cx, textSize.cy);
  expectedText.Draw([&](HDC dc) {
    RECT area{0, 0, textSize.cx, textSize.cy};
    FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    const std::u16string face = LocalToWide(Local("宋体"));
    const win32::GdiObject font{CreateFontW(-Scaled(12), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET,
                                          OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                          DEFAULT_PITCH | FF_DONTCARE, reinterpret_cast<LPCWSTR>(face.c_str()))};
    const win32::SelectedObject use(dc, font.handle);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    const std::u16string wide = LocalToWide(Local("Kestara 在线翻译"));
    DrawTextW(dc, reinterpret_cast<LPCWSTR>(wide.c_str()), static_cast<int>(wide.size()), &area,
              DT_NOPREFIX | DT_LEFT | DT_SINGLELINE | DT_VCENTER);
  });
  EXPECT_EQ(shownText.Differences(expectedText), 0);
}

}  // namespace
}  // namespace kestara
