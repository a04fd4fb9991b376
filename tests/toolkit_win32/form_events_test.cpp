// Windows of the Win32 toolkit: the created and first-activated handlers,
// modal windows, focus, repainting, staying on top, and visibility and
// disabling of every kind of control, on the Wine desktop.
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

// Exercises form behaviour: when the created and first-activated handlers run, how a modal window
// disables and restores the others, focus and immediate repainting, the always-on-top flag, and
// showing, hiding and disabling each kind of control. OnCreated and OnActivated count their calls
// in globals that SetUp resets, and EventForm wires both handlers into a form with a label and an
// edit box. Tests load up to three forms, W, Other and Third, and TearDown destroys all three
// names.
int g_created = 0;
int g_activated = 0;
bool g_loadedWhenCreated = false;
bool g_hideWhenCreated = false;

void OnCreated() {
  ++g_created;
  // Records whether the form already counts as loaded and its Caption control has a window while
  // the created handler runs.
  g_loadedWhenCreated = IsFormLoaded("W") && WindowHandle(Control{"W", "Caption"}) != 0;
  // Hiding happens inside the load; the first test checks the window stays hidden afterwards.
  if (g_hideWhenCreated) SetProp(WindowOf("W"), Prop::Visible, false);
}

void OnActivated() { ++g_activated; }

FormDef EventForm(const char* name = "W") {
  FormDef def = MakeForm(name, 200, 100);
  def.onCreated = OnCreated;
  def.onFirstActivated = OnActivated;
  def.controls.push_back(MakeControl("Caption", Kind::Label, 0, 0, 100, 20));
  def.controls.push_back(MakeControl("Edit", Kind::EditBox, 0, 40, 100, 20));
  return def;
}

HWND Window(const char* name = "W") { return Native(WindowOf(name)); }

class Win32FormEvents : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartToolkit(); }
  void SetUp() override {
    g_created = 0;
    g_activated = 0;
    g_loadedWhenCreated = false;
    g_hideWhenCreated = false;
  }
  void TearDown() override {
    for (const char* name : {"W", "Other", "Third"}) DestroyForm(name);
  }
};

TEST_F(Win32FormEvents, CreatedRunsInsideTheLoadAndMayKeepTheWindowHidden) {
  for (bool hide : {false, true}) {
    g_hideWhenCreated = hide;
    // Reset on each pass, because SetUp runs only once for both passes.
    g_created = 0;
    LoadForm(EventForm());
    EXPECT_EQ(g_created, 1) << hide;
    EXPECT_TRUE(g_loadedWhenCreated) << hide;
    EXPECT_EQ(IsWindowVisible(Window()) != FALSE, !hide) << hide;
    DestroyForm("W");
  }
}

TEST_F(Win32FormEvents, FirstActivationRunsOnceFromTheEventLoop) {
  FormDef def = EventForm();
  def.visibleAtLoad = false;
  LoadForm(def);
  test::Settle();
  EXPECT_EQ(g_activated, 0);  // never shown, never activated
  SetProp(WindowOf("W"), Prop::Visible, true);
  EXPECT_EQ(g_activated, 0);  // not inside the call that activated it
  test::Settle();
  EXPECT_EQ(g_activated, 1);
  LoadForm(EventForm("Other"));
  test::Settle();
  test::BringForward(Window());
  EXPECT_EQ(GetForegroundWindow(), Window());
  EXPECT_EQ(g_activated, 2);  // the other window's; this one's came once
}

TEST_F(Win32FormEvents, ModalWindowDisablesTheOthersUntilItGoes) {
  LoadForm(EventForm());
  FormDef other = EventForm("Other");
  // The second argument loads Other as modal, which disables W.
  LoadForm(other, true);
  EXPECT_FALSE(IsWindowEnabled(Window()));
  EXPECT_TRUE(IsWindowEnabled(Window("Other")));
  DestroyForm("Other");
  EXPECT_TRUE(IsWindowEnabled(Window()));
  // Also a window loaded while the modal one is there, and a modal one
  // on top of another: each comes back when the one that held it goes.
  LoadForm(other, true);
  // W is destroyed and loaded again while Other is modal, so a window loaded under a modal one
  // starts disabled.
  DestroyForm("W");
  LoadForm(EventForm());
  EXPECT_FALSE(IsWindowEnabled(Window()));
  LoadForm(EventForm("Third"), true);
  // Third, modal over Other, disables Other; when Third goes only Other comes back, since Other
  // still holds W disabled.
  EXPECT_FALSE(IsWindowEnabled(Window("Other")));
  DestroyForm("Third");
  EXPECT_TRUE(IsWindowEnabled(Window("Other")));
  EXPECT_FALSE(IsWindowEnabled(Window()));
  DestroyForm("Other");
  EXPECT_TRUE(IsWindowEnabled(Window()));
  // A window the program disabled stays so.
  SetProp(WindowOf("W"), Prop::Disabled, true);
  // W was disabled by the program, so Other going must leave it disabled rather than re-enable it.
  LoadForm(other, true);
  DestroyForm("Other");
  EXPECT_TRUE(GetProp(WindowOf("W"), Prop::Disabled).Flag());
}

TEST_F(Win32FormEvents, FocusHandlesRepaintingAndStayingOnTop) {
  LoadForm(EventForm());
  test::BringForward(Window());
  FocusControl(Control{"W", "Edit"});
  EXPECT_EQ(GetFocus(), Native(Control{"W", "Edit"}));
  EXPECT_EQ(GetParent(Native(Control{"W", "Edit"})), Window());
  // A control name not on the form gives a handle of 0.
  EXPECT_EQ(WindowHandle(Control{"W", "Nothing"}), 0u);

  // Repainted at once, without waiting for the event loop.
  test::Settle();
  // Settling first lets pending paints finish, so the blue read after RefreshWindow comes from
  // that call and not from the event loop.
  SetProp(Control{"W", "Caption"}, Prop::BackgroundPicture, test::SolidBmp(100, 20, RGB(0, 0, 255)));
  RefreshWindow(WindowOf("W"));
  EXPECT_EQ(test::PixelOf(Native(Control{"W", "Caption"}), 50, 10), RGB(0, 0, 255));

  // Setting true, false and true again checks the flag both ways and the WS_EX_TOPMOST bit
  // following it.
  for (bool onTop : {true, false, true}) {
    SetProp(WindowOf("W"), Prop::AlwaysOnTop, onTop);
    EXPECT_EQ(GetProp(WindowOf("W"), Prop::AlwaysOnTop).Flag(), onTop);
    EXPECT_EQ((GetWindowLongPtrW(Window(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0, onTop);
  }
}

TEST_F(Win32FormEvents, EveryKindIsShownHiddenEnabledAndDisabled) {
  FormDef def = MakeForm("W", 300, 200);
  const Kind kinds[] = {Kind::Label,      Kind::EditBox,      Kind::Button,       Kind::ComboBox,
                        Kind::PictureBox, Kind::HyperlinkBox, Kind::PictureButton};
  for (Kind kind : kinds) def.controls.push_back(MakeControl(std::to_string(static_cast<int>(kind)), kind));
  // The timer has no window, so it stays out of the loop and is checked apart below.
  def.controls.push_back(MakeControl("Tick", Kind::Timer));
  LoadForm(def);
  for (Kind kind : kinds) {
    const Control control{"W", std::to_string(static_cast<int>(kind))};
    ASSERT_NE(WindowHandle(control), 0u) << static_cast<int>(kind);
    // Visible and Disabled are set together to the same value and read back from the toolkit and,
    // for visibility, from the window.
    for (bool flag : {false, true, false}) {
      SetProp(control, Prop::Visible, flag);
      SetProp(control, Prop::Disabled, flag);
      EXPECT_EQ(GetProp(control, Prop::Visible).Flag(), flag) << static_cast<int>(kind);
      EXPECT_EQ(GetProp(control, Prop::Disabled).Flag(), flag) << static_cast<int>(kind);
      EXPECT_EQ(IsWindowVisible(Native(control)) != FALSE, flag) << static_cast<int>(kind);
    }
  }
  SetProp(Control{"W", "Tick"}, Prop::Visible, true);
  // Showing a timer has no effect: it still reads back as not visible.
  EXPECT_FALSE(GetProp(Control{"W", "Tick"}, Prop::Visible).Flag());
}

}  // namespace
}  // namespace kestara
