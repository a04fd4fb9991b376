// The Win32 toolkit's windows: loading, pictures, properties and the event
// loop, on a real (Wine) desktop.
#include "toolkit/win32/windows_api.h"

#include <gtest/gtest.h>

#include "tests/support/form_builders.h"
#include "tests/toolkit_win32/media_files.h"
#include "toolkit/toolkit.h"
#include "toolkit/win32/pictures.h"
#include "translate/code_page.h"

namespace kestara {
namespace {

using test::MakeForm;

using test::ReadMedia;

// A width of 0 marks bytes that must not decode. A failed decode must then be empty and report 0 x
// 0. The last case has a GIF signature and nothing after it.
TEST(Win32Picture, DecodesImageFileBytes) {
  struct Case {
    const char* label;
    Bytes bytes;
    int width, height;
  } cases[] = {
      {"gif", ReadMedia("msgbox_background.gif"), 351, 124},
      {"bmp", ReadMedia("main_close.bmp"), 44, 18},
      {"empty", Bytes(), 0, 0},
      {"not_a_picture", Bytes("GIF89a but nothing more"), 0, 0},
  };
  for (const Case& c : cases) {
    const win32::Picture picture = win32::Picture::FromBytes(c.bytes);
    EXPECT_EQ(picture.empty(), c.width == 0) << c.label;
    EXPECT_EQ(picture.width(), c.width) << c.label;
    EXPECT_EQ(picture.height(), c.height) << c.label;
  }
}

class Win32Window : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartToolkit(); }
  void TearDown() override { DestroyForm("W"); }
  static Control W() { return WindowOf("W"); }
  // The native handle of W's window, for direct Win32 calls in the tests.
  static HWND Window() { return reinterpret_cast<HWND>(WindowHandle(W())); }
};

TEST_F(Win32Window, LoadsCentredWithItsSize) {
  LoadForm(MakeForm("W", 200, 120));
  ASSERT_TRUE(IsFormLoaded("W"));
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(GetProp(W(), Prop::Width).Number(), 200);
  EXPECT_EQ(GetProp(W(), Prop::Height).Number(), 120);
  EXPECT_TRUE(GetProp(W(), Prop::Visible).Flag());
  // Centred with integer division: on a 1024-pixel screen the left edge is (1024 - 200) / 2 = 412.
  EXPECT_EQ(GetProp(W(), Prop::Left).Number(), (GetSystemMetrics(SM_CXSCREEN) - 200) / 2);
  EXPECT_EQ(GetProp(W(), Prop::Top).Number(), (GetSystemMetrics(SM_CYSCREEN) - 120) / 2);
  // A second load of a loaded form changes nothing.
  LoadForm(MakeForm("W", 50, 50));
  // Still 200, not 50: the second definition was ignored.
  EXPECT_EQ(GetProp(W(), Prop::Width).Number(), 200);
}

TEST_F(Win32Window, HiddenAtLoadWhenAsked) {
  FormDef def = MakeForm("W");
  def.visibleAtLoad = false;
  LoadForm(def);
  EXPECT_FALSE(GetProp(W(), Prop::Visible).Flag());
}

TEST_F(Win32Window, PropertiesReadBackWhatWasWritten) {
  LoadForm(MakeForm("W"));
  struct Case {
    Prop property;
    Value value;
  } cases[] = {
      {Prop::Left, 10},
      {Prop::Top, 20},
      {Prop::Width, 300},
      {Prop::Height, 50},
      {Prop::Visible, false},
      {Prop::Visible, true},
      {Prop::Text, Local("翻译 \x80")},  // local text, the euro sign among it
  };
  // Both Number and Text are compared, so neither part of a value may change on its way through
  // the window.
  for (const Case& c : cases) {
    SetProp(W(), c.property, c.value);
    const Value got = GetProp(W(), c.property);
    EXPECT_EQ(got.Number(), c.value.Number()) << static_cast<int>(c.property);
    EXPECT_EQ(got.Text(), c.value.Text()) << static_cast<int>(c.property);
  }
  // A negative width reads back as 0.
  SetProp(W(), Prop::Width, -5);
  EXPECT_EQ(GetProp(W(), Prop::Width).Number(), 0);
}

TEST_F(Win32Window, DestroyedWindowReadsEmptyAndIgnoresWrites) {
  LoadForm(MakeForm("W"));
  DestroyForm("W");
  EXPECT_FALSE(IsFormLoaded("W"));
  // After destruction the handle is 0, writes are ignored, and reads give 0 and empty text.
  EXPECT_EQ(WindowHandle(W()), 0u);
  SetProp(W(), Prop::Width, 99);
  EXPECT_EQ(GetProp(W(), Prop::Width).Number(), 0);
  EXPECT_EQ(GetProp(W(), Prop::Text).Text(), "");
  DestroyForm("W");  // twice is harmless
}

TEST_F(Win32Window, BackgroundIsTiledFromTheTopLeftCorner) {
  // Points in the first tile are compared with the same points one picture further, at +43, +18.
  // The window of 100 x 40 holds that second tile, since 42 + 43 = 85 and 17 + 18 = 35.
  const Bytes gif = ReadMedia("msgbox_close.gif");  // 43 x 18
  const win32::Picture picture = win32::Picture::FromBytes(gif);
  ASSERT_FALSE(picture.empty());
  LoadForm(MakeForm("W", 100, 40, gif));
  // Lets the window paint before its pixels are read.
  PumpEvents();
  HDC screen = GetDC(Window());
  // A memory DC holding the picture's bitmap gives the expected colours. The old object is put
  // back before the DC is deleted.
  HDC source = CreateCompatibleDC(screen);
  HGDIOBJ old = SelectObject(source, picture.bitmap());
  for (POINT p : {POINT{0, 0}, POINT{5, 7}, POINT{42, 17}}) {
    const COLORREF expected = GetPixel(source, p.x, p.y);
    EXPECT_EQ(GetPixel(screen, p.x, p.y), expected) << p.x << "," << p.y;
    EXPECT_EQ(GetPixel(screen, p.x + 43, p.y + 18), expected) << "tile " << p.x << "," << p.y;
  }
  SelectObject(source, old);
  DeleteDC(source);
  ReleaseDC(Window(), screen);
}

TEST_F(Win32Window, EventLoopEndsWithTheLastWindow) {
  LoadForm(MakeForm("W"));
  LoadForm(MakeForm("Other"));
  PostMessageW(Window(), WM_CLOSE, 0, 0);
  PostMessageW(reinterpret_cast<HWND>(WindowHandle(WindowOf("Other"))), WM_CLOSE, 0, 0);
  // Both posted closes are dispatched here, and the loop returns 0 only once both windows are
  // gone.
  EXPECT_EQ(RunEventLoop(), 0);
  EXPECT_FALSE(IsFormLoaded("W"));
  EXPECT_FALSE(IsFormLoaded("Other"));
}

}  // namespace
}  // namespace kestara
