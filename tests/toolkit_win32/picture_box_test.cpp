// Picture boxes of the Win32 toolkit: the frames of animated GIFs, the
// animation, what shows through transparent pixels, and clicks, on the
// Wine desktop.
#include "toolkit/win32/windows_api.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/form_builders.h"
#include "tests/toolkit_win32/drag_watch_fixture.h"
#include "tests/toolkit_win32/input_fixture.h"
#include "toolkit/toolkit.h"
#include "toolkit/win32/gdi_objects.h"
#include "toolkit/win32/pictures.h"

namespace kestara {
namespace {

using test::MakeControl;
using test::MakeForm;
using test::Native;
using test::ReadMedia;

// Checks decoding of GIF and BMP pictures into frames, and picture boxes on screen: whether the
// animation plays, what transparent pixels show, and whether a press and release clicks or drags
// the window. Load puts the busy animation on form W over a white label covering the whole form,
// with a chosen back colour and click handler. Shown samples the box's screen pixels so two
// moments can be compared. g_clicks counts clicks for the click test.
int g_clicks = 0;
void CountClick() { ++g_clicks; }

Control Box() { return Control{"W", "Busy"}; }

// DecodeFrames gives one frame per GIF frame, one for a still picture, and none for empty bytes or
// a GIF header with nothing after it.
TEST(Win32Frames, EveryFrameWithItsDelay) {
  struct Case {
    const char* label;
    Bytes bytes;
    size_t frames;
    int width, height;
  } cases[] = {
      {"animation", ReadMedia("busy.gif"), 8, 145, 15},
      {"still gif", ReadMedia("msgbox_ok.gif"), 1, 73, 19},
      {"bmp", ReadMedia("main_close.bmp"), 1, 44, 18},
      {"empty", Bytes(), 0, 0, 0},
      {"not a picture", Bytes("GIF89a and nothing"), 0, 0, 0},
  };
  for (const Case& c : cases) {
    const std::vector<win32::Frame> frames = win32::DecodeFrames(c.bytes);
    ASSERT_EQ(frames.size(), c.frames) << c.label;
    for (const win32::Frame& frame : frames) {
      EXPECT_EQ(frame.image.width(), c.width) << c.label;
      EXPECT_EQ(frame.image.height(), c.height) << c.label;
    }
  }
  // Every frame of the animation carries a delay of 70.
  for (const win32::Frame& frame : win32::DecodeFrames(ReadMedia("busy.gif"))) EXPECT_EQ(frame.delay, 70);
}

// The box's pixels as the screen shows them.
std::vector<COLORREF> Shown(HWND box) {
  std::vector<COLORREF> pixels;
  // Every second row and third column of the 145 by 15 picture is enough to see a frame change.
  for (int y = 0; y < 15; y += 2)
    for (int x = 0; x < 145; x += 3) pixels.push_back(test::PixelOf(box, x, y));
  return pixels;
}

class Win32PictureBox : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartToolkit(); }
  void SetUp() override { g_clicks = 0; }
  void TearDown() override { DestroyForm("W"); }

  // The busy animation above a white label, as in the main window.
  static void Load(bool animate, std::uint32_t backColour = kDefaultColour, Handler onClick = nullptr) {
    FormDef def = MakeForm("W", 300, 100);
    ControlDef box = MakeControl("Busy", Kind::PictureBox, 20, 30, 145, 15);
    box.picture = ReadMedia("busy.gif");
    box.animate = animate;
    box.backColour = backColour;
    box.onClick = onClick;
    def.controls.push_back(box);
    // The panel fills the form behind the box, so its white is what transparent pixels show when
    // the box has the default colour.
    ControlDef panel = MakeControl("Panel", Kind::Label, 0, 0, 300, 100);
    panel.backColour = 0xFFFFFF;
    def.controls.push_back(panel);
    LoadForm(def);
    test::Settle();
  }
};

TEST_F(Win32PictureBox, PlaysWhenAskedAndWhileShown) {
  for (bool animate : {true, false}) {
    Load(animate);
    const std::vector<COLORREF> first = Shown(Native(Box()));
    bool changed = false;
    // Polls up to ten times, stopping at the first difference; a box not animated must stay the
    // same throughout.
    for (int i = 0; i < 10 && !changed; ++i) {
      Delay(40);
      changed = Shown(Native(Box())) != first;
    }
    EXPECT_EQ(changed, animate) << animate;
    DestroyForm("W");
  }
}

// Transparent pixels show what lies beneath, or the box's own colour.
TEST_F(Win32PictureBox, TransparentPixelsShowWhatLiesBeneath) {
  const std::vector<win32::Frame> frames = win32::DecodeFrames(ReadMedia("busy.gif"));
  ASSERT_FALSE(frames.empty());
  // The first frame's bitmap, selected into a memory DC so GetPixel can read the source pixels.
  const win32::MemoryDc first(nullptr, frames[0].image.bitmap());
  struct Case {
    std::uint32_t backColour;
    COLORREF beneath;
  } cases[] = {{kDefaultColour, RGB(255, 255, 255)}, {0x0000FF, RGB(255, 0, 0)}};
  // With the default colour the white panel shows through; with 0x0000FF, red in 0x00BBGGRR, the
  // box's own colour does.
  for (const Case& c : cases) {
    Load(false, c.backColour);
    int transparent = 0;
    int opaque = 0;
    for (int y = 0; y < 15; ++y) {
      for (int x = 0; x < 145; ++x) {
        // A premultiplied pixel without alpha is black; GetPixel cannot read
        // alpha, so only the clear cases are compared.
        const COLORREF source = GetPixel(first.dc, x, y);
        const COLORREF shown = test::PixelOf(Native(Box()), x, y);
        if (source == RGB(0, 0, 0)) {
          ++transparent;
          ASSERT_EQ(shown, c.beneath) << x << "," << y;
        } else if (GetRValue(source) > 200 && GetGValue(source) < 200) {
          ++opaque;  // the orange stripes
          ASSERT_NE(shown, c.beneath) << x << "," << y;
        }
      }
    }
    // Both kinds must be found, so the test cannot pass with nothing compared.
    EXPECT_GT(transparent, 0);
    EXPECT_GT(opaque, 0);
    DestroyForm("W");
  }
}

TEST_F(Win32PictureBox, ClickedWithAHandlerElseDragsItsWindow) {
  for (bool handler : {true, false}) {
    Load(false, kDefaultColour, handler ? CountClick : nullptr);
    test::BringForward(Native(WindowOf("W")));
    // Counts drags of W: with no handler the press on the box must drag its window once, and with
    // one it must click and not drag.
    const test::DragWatch watch(Native(WindowOf("W")));
    test::MovePointer(Native(Box()), 10, 5);
    test::LeftDown();
    test::LeftUp();
    EXPECT_EQ(g_clicks, handler ? 1 : 0) << handler;
    EXPECT_EQ(watch.Drags(), handler ? 0 : 1) << handler;
    DestroyForm("W");
    // Reset for the second pass, since SetUp ran only before the first.
    g_clicks = 0;
  }
}

}  // namespace
}  // namespace kestara
