// Labels of the Win32 toolkit: what they paint, their properties and
// clicks, on the Wine desktop.
#include "toolkit/win32/windows_api.h"

#include <gtest/gtest.h>

#include "tests/support/form_builders.h"
#include "tests/toolkit_win32/media_files.h"
#include "toolkit/toolkit.h"
#include "toolkit/win32/pictures.h"
#include "translate/code_page.h"

namespace kestara {
namespace {

using test::MakeControl;
using test::MakeForm;

// Checks labels by reading their pixels off the screen: back colour, tiled picture, text colour,
// gradient and raised shadow, plus property round trips and what counts as a click. Load adds the
// one label to form W with CountClick as its handler and pumps events so it is painted before
// pixels are read. Native finds that label as W's child window of the KestaraLabel class, and
// PixelAt reads its client area through it. g_clicks counts clicks and SetUp resets it.
int g_clicks = 0;
void CountClick() { ++g_clicks; }

Control Caption() { return Control{"W", "Caption"}; }
// The first child of that class; each form here holds one label, so it is the one under test.
HWND Native() {
  return FindWindowExW(reinterpret_cast<HWND>(WindowHandle(WindowOf("W"))), nullptr, L"KestaraLabel", nullptr);
}

using test::ReadMedia;

COLORREF PixelAt(int x, int y) {
  HDC dc = GetDC(Native());
  const COLORREF colour = GetPixel(dc, x, y);
  ReleaseDC(Native(), dc);
  return colour;
}

class Win32Label : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartToolkit(); }
  void SetUp() override { g_clicks = 0; }
  void TearDown() override { DestroyForm("W"); }

  static void Load(ControlDef label) {
    label.onClick = CountClick;
    FormDef def = MakeForm("W", 300, 200);
    def.controls.push_back(std::move(label));
    LoadForm(def);
    PumpEvents();
  }
};

TEST_F(Win32Label, PaintsItsBackColourOrTiledPicture) {
  ControlDef plain = MakeControl("Caption", Kind::Label, 10, 10, 100, 40);
  plain.backColour = 0x0000FF;  // red, as 0x00BBGGRR
  Load(plain);
  ASSERT_NE(Native(), nullptr);
  EXPECT_EQ(PixelAt(50, 35), RGB(255, 0, 0));
  DestroyForm("W");

  const Bytes gif = ReadMedia("msgbox_close.gif");  // 43 x 18
  const win32::Picture picture = win32::Picture::FromBytes(gif);
  ASSERT_FALSE(picture.empty());
  ControlDef pictured = MakeControl("Caption", Kind::Label, 10, 10, 100, 40);
  pictured.picture = gif;
  Load(pictured);
  // A memory DC holding the decoded bitmap gives the expected colours to compare with.
  HDC source = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(source, picture.bitmap());
  for (POINT p : {POINT{0, 0}, POINT{20, 9}}) {
    EXPECT_EQ(PixelAt(p.x, p.y), GetPixel(source, p.x, p.y)) << p.x << "," << p.y;
    // The same point one picture width and height further on must match, as the tile repeats: (20,
    // 9) is checked again at (63, 27).
    EXPECT_EQ(PixelAt(p.x + 43, p.y + 18), GetPixel(source, p.x, p.y)) << "tile " << p.x << "," << p.y;
  }
  SelectObject(source, old);
  DeleteDC(source);
}

TEST_F(Win32Label, TextIsPaintedInItsColour) {
  ControlDef label = MakeControl("Caption", Kind::Label, 0, 0, 120, 30, Local("翻译结果"));
  label.backColour = 0xFFFFFF;
  label.textColour = 0x000000;
  Load(label);
  bool dark = false;
  // Any pure black pixel shows text was drawn in the text colour.
  for (int x = 0; x < 120 && !dark; ++x)
    for (int y = 0; y < 30 && !dark; ++y) dark = PixelAt(x, y) == RGB(0, 0, 0);
  EXPECT_TRUE(dark);
  SetProp(Caption(), Prop::Text, "");
  PumpEvents();
  // With the text cleared, every third pixel each way must be white again, so the old text is
  // erased.
  for (int x = 0; x < 120; x += 3)
    for (int y = 0; y < 30; y += 3) ASSERT_EQ(PixelAt(x, y), RGB(255, 255, 255)) << x << "," << y;
}

TEST_F(Win32Label, PropertiesReadBackWhatWasWritten) {
  Load(MakeControl("Caption", Kind::Label, 5, 6, 70, 20, "x"));
  struct Case {
    Prop property;
    Value value;
  } cases[] = {
      {Prop::Text, Local("第一行\r\n第二行 \x80")},
      {Prop::TextColor, 0x123456},
      {Prop::HorizontalAlignment, 2},
      {Prop::WordWrap, true},
      {Prop::Left, 30},
      {Prop::Visible, false},
  };
  // Each value is compared both as number and as text, so numeric and text properties go through
  // one loop.
  for (const Case& c : cases) {
    SetProp(Caption(), c.property, c.value);
    const Value got = GetProp(Caption(), c.property);
    EXPECT_EQ(got.Number(), c.value.Number()) << static_cast<int>(c.property);
    EXPECT_EQ(got.Text(), c.value.Text()) << static_cast<int>(c.property);
  }
}

TEST_F(Win32Label, ClickIsAPressAndAReleaseOnIt) {
  Load(MakeControl("Caption", Kind::Label, 10, 10, 100, 40, "click"));
  SendMessageW(Native(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  // A press and a release both inside make one click, even when the release point differs from the
  // press.
  SendMessageW(Native(), WM_LBUTTONUP, 0, MAKELPARAM(6, 6));
  EXPECT_EQ(g_clicks, 1);
  SendMessageW(Native(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  SendMessageW(Native(), WM_LBUTTONUP, 0, MAKELPARAM(500, 6));  // released outside
  SendMessageW(Native(), WM_LBUTTONUP, 0, MAKELPARAM(6, 6));    // no press before it
  // A release outside the label, or one with no press before it, adds no click.
  EXPECT_EQ(g_clicks, 1);
}

// Across the first half from the first colour to the second, across the
// second half on to the third; every row the same; a picture goes over it.
TEST_F(Win32Label, GradientRunsThroughItsThreeColours) {
  // 101 pixels wide puts the middle colour exactly at x = 50 and the last at x = 100.
  ControlDef bar = MakeControl("Caption", Kind::Label, 0, 0, 101, 20);
  bar.gradient = true;
  bar.gradientColours = {0xF1BD7C, 0xFFFFFF, 0x000080};  // (124, 189, 241), white, (128, 0, 0)
  Load(bar);
  struct Case {
    int x;
    COLORREF colour;
  } cases[] = {{0, RGB(124, 189, 241)}, {25, RGB(190, 222, 248)}, {50, RGB(255, 255, 255)},
               {75, RGB(192, 128, 128)}, {100, RGB(128, 0, 0)}};
  // Halfway through each half the colour is the mean, rounded half up: at x = 25 red (124 + 255) /
  // 2 = 189.5 gives 190; at x = 75 red (255 + 128) / 2 = 191.5 gives 192 and green 255 / 2 gives
  // 128.
  for (const Case& c : cases)
    for (int y : {0, 19}) EXPECT_EQ(PixelAt(c.x, y), c.colour) << c.x << "," << y;
  SetProp(Caption(), Prop::BackgroundPicture, ReadMedia("msgbox_close.gif"));
  PumpEvents();
  // Once a picture is set, the first gradient colour no longer shows at (0, 0).
  EXPECT_NE(PixelAt(0, 0), RGB(124, 189, 241));
}

// Raised text is first drawn in white one pixel right and down.
TEST_F(Win32Label, RaisedTextHasAWhiteShadow) {
  for (bool raised : {false, true}) {
    ControlDef label = MakeControl("Caption", Kind::Label, 0, 0, 120, 30, "HHH");
    label.backColour = 0x808080;
    // In the 0x00BBGGRR form 0x800000 is blue 128 with no red or green: navy on grey 128.
    label.textColour = 0x800000;
    label.raised = raised;
    Load(label);
    int white = 0;
    int navy = 0;
    for (int x = 0; x < 120; ++x) {
      for (int y = 0; y < 30; ++y) {
        const COLORREF pixel = PixelAt(x, y);
        // Smoothed edges blend with the grey: lighter grey is the white
        // shadow, darker red and green the navy text.
        const int r = GetRValue(pixel);
        white += r > 160 && r == GetGValue(pixel) && r == GetBValue(pixel);
        navy += r < 64 && GetBValue(pixel) >= 100;
      }
    }
    EXPECT_GT(navy, 0) << raised;
    // Navy text shows in both passes; white pixels appear only with raised set.
    EXPECT_EQ(white > 0, raised) << raised;
    DestroyForm("W");
  }
}

}  // namespace
}  // namespace kestara
