// Picture buttons of the Win32 toolkit: the image for each state under the
// real pointer, clicks, the keyboard and the cursor, on the Wine desktop.
#include "toolkit/win32/windows_api.h"

#include <gtest/gtest.h>

#include "tests/support/form_builders.h"
#include "tests/toolkit_win32/input_fixture.h"
#include "tests/toolkit_win32/solid_bmp_fixture.h"
#include "toolkit/toolkit.h"

namespace kestara {
namespace {

using test::MakeControl;
using test::MakeForm;
using test::Native;
using test::SolidBmp;

// Counts calls to the button's onClick handler. SetUp zeroes it before each test, and the fallback
// test also zeroes it between its two cases because it loads the form twice in one test.
int g_clicks = 0;
void CountClick() { ++g_clicks; }

// The image colours in the order Load gives them: normal, hover, pressed, disabled. Tests tell
// which image is showing by the colour of the middle pixel.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGrey = RGB(128, 128, 128);

Control Glyph() { return Control{"W", "Glyph"}; }
// Looks the native window up on every call, so it finds the new button after a test destroys and
// reloads the form inside a loop.
HWND Button() { return Native(Glyph()); }
// (20, 10) is the centre of the 40 by 20 button.
COLORREF Middle() { return test::PixelOf(Button(), 20, 10); }

// The dotted focus frame along the top edge.
bool FrameShown() {
  // Scans the whole top row, x from 0 to 39. White is none of the four image colours, so a white
  // pixel there can only be the frame.
  for (int x = 0; x < 40; ++x)
    if (test::PixelOf(Button(), x, 0) == RGB(255, 255, 255)) return true;
  return false;
}

class Win32PictureButton : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartToolkit(); }
  void SetUp() override { g_clicks = 0; }
  // Runs even when a test has already destroyed "W" inside its loop.
  void TearDown() override { DestroyForm("W"); }

  // Normal red, hover green, pressed blue, disabled grey; an empty colour
  // leaves that image out.
  static void Load(bool pressedImage, bool disabledImage, bool handCursor = false) {
    FormDef def = MakeForm("W", 200, 100);
    // The images below are 40 by 20 as well, so each one covers the button exactly.
    ControlDef button = MakeControl("Glyph", Kind::PictureButton, 50, 40, 40, 20);
    // Position in the list gives the role. An empty Bytes in the pressed or disabled slot leaves
    // that state to show the normal image, as the fallback test checks.
    button.images = {SolidBmp(40, 20, kRed), SolidBmp(40, 20, kGreen),
                     pressedImage ? SolidBmp(40, 20, kBlue) : Bytes(), disabledImage ? SolidBmp(40, 20, kGrey) : Bytes()};
    button.handCursor = handCursor;
    button.onClick = CountClick;
    def.controls.push_back(button);
    // A tab stop before the button, so that Tab in the keyboard test has somewhere to move focus
    // from.
    ControlDef edit = MakeControl("Edit", Kind::EditBox, 0, 0, 40, 20);
    edit.tabStop = true;
    def.controls.push_back(edit);
    LoadForm(def);
    // The window must be in front to get real pointer input. The pointer is then parked off the
    // button, so each test starts from the red resting image.
    test::BringForward(Native(WindowOf("W")));
    test::ParkPointer();
  }
};

TEST_F(Win32PictureButton, ImageFollowsThePointerAndClickIsAReleaseOverIt) {
  Load(true, true);
  struct Step {
    const char* action;
    void (*act)();
    COLORREF shown;
    int clicks;
  } steps[] = {
      {"rests", [] {}, kRed, 0},
      {"pointer over it", [] { test::MovePointer(Button(), 10, 10); }, kGreen, 0},
      {"pressed", test::LeftDown, kBlue, 0},
      {"dragged out", [] { test::MovePointer(Button(), 100, 10); }, kRed, 0},
      {"dragged back", [] { test::MovePointer(Button(), 12, 10); }, kBlue, 0},
      {"released over it", test::LeftUp, kGreen, 1},  // normal, then hover: the pointer rests on it
      {"pressed again", test::LeftDown, kBlue, 1},
      {"dragged away", [] { test::MovePointer(Button(), -30, 10); }, kRed, 1},
      {"released elsewhere", test::LeftUp, kRed, 1},
      {"back over it", [] { test::MovePointer(Button(), 5, 5); }, kGreen, 1},
      {"left without a press", [] { test::MovePointer(Button(), 100, 50); }, kRed, 1},
  };
  // Steps run in order, and each starts from the pointer and button state the previous one left.
  // For example, "dragged back" shows blue because the button is still held down. The click counts
  // add up over the steps.
  for (const Step& step : steps) {
    step.act();

    EXPECT_EQ(Middle(), step.shown) << step.action;
    EXPECT_EQ(g_clicks, step.clicks) << step.action;
  }
}

TEST_F(Win32PictureButton, AbsentImagesFallBackToTheNormalOne) {
  struct Case {
    bool pressedImage, disabledImage;
    COLORREF pressed, disabled;
  } cases[] = {{true, true, kBlue, kGrey}, {false, false, kRed, kRed}};
  for (const Case& c : cases) {
    Load(c.pressedImage, c.disabledImage);
    // Pointer at (10, 10), then a press and release over the button, which should give exactly one
    // click.
    test::MovePointer(Button(), 10, 10);
    test::LeftDown();
    EXPECT_EQ(Middle(), c.pressed);
    test::LeftUp();
    EXPECT_EQ(g_clicks, 1);
    SetProp(Glyph(), Prop::Disabled, true);
    // Lets the repaint happen before the pixel is read.
    test::Settle();
    EXPECT_EQ(Middle(), c.disabled);
    // The pointer is still over the button, so only the disabled state keeps this press and
    // release from counting.
    test::LeftDown();
    test::LeftUp();
    EXPECT_EQ(g_clicks, 1);  // a disabled button raises no click
    // Destroyed and reset inside the loop, so the second case loads a fresh form and counts clicks
    // from zero.
    DestroyForm("W");
    g_clicks = 0;
  }
}

TEST_F(Win32PictureButton, TabShowsAFrameAndSpaceOrEnterPressesIt) {
  Load(false, false);
  // Focus is first put on Edit by the program, so that the focus then reaches the button by the
  // keyboard, which is what shows the frame.
  FocusControl(Control{"W", "Edit"});
  test::Settle();
  EXPECT_FALSE(FrameShown());
  test::PressKeys({VK_TAB});
  // An assertion, because every later check needs the button to have the focus.
  ASSERT_EQ(GetFocus(), Button());
  EXPECT_TRUE(FrameShown());
  // The frame is on the edge only; focus does not change the image in the middle.
  EXPECT_EQ(Middle(), kRed);
  test::PressKeys({VK_SPACE});
  test::PressKeys({VK_RETURN});
  // One click from Space and one from Enter.
  EXPECT_EQ(g_clicks, 2);
  test::PressKeys({VK_SHIFT, VK_SPACE});  // modified: not a press
  EXPECT_EQ(g_clicks, 2);
  // Focus given by the program shows no frame.
  FocusControl(Control{"W", "Edit"});
  FocusControl(Glyph());
  test::Settle();
  EXPECT_FALSE(FrameShown());
}

TEST_F(Win32PictureButton, HandCursorWhereTheDefinitionAsksForIt) {
  for (bool hand : {true, false}) {
    Load(false, false, hand);
    test::MovePointer(Button(), 10, 10);
    // Sends the message the system sends on a move over the client area, so the button sets the
    // cursor now, before GetCursor reads it.
    SendMessageW(Button(), WM_SETCURSOR, reinterpret_cast<WPARAM>(Button()), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    // With a null instance LoadCursorW returns the shared system cursor, so comparing handles is
    // enough.
    const HCURSOR expected = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(hand ? IDC_HAND : IDC_ARROW));
    EXPECT_EQ(GetCursor(), expected) << hand;
    DestroyForm("W");
  }
}

}  // namespace
}  // namespace kestara
