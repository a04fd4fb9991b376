// Timers, handler calls that destroy windows, Esc and dragging in the
// Win32 toolkit, on the Wine desktop.
#include "toolkit/win32/windows_api.h"

#include <gtest/gtest.h>

#include "effects/delay.h"
#include "tests/support/form_builders.h"
#include "tests/toolkit_win32/drag_watch_fixture.h"
#include "tests/toolkit_win32/input_fixture.h"
#include "toolkit/toolkit.h"

namespace kestara {
namespace {

using test::MakeControl;
using test::MakeForm;

// Written by the handlers and reset in SetUp. The two flags start at the opposite of what
// TicksUntilItsHandlerStopsItAndClosesTheWindow expects, so they only pass if the handler really
// ran.
int g_ticks = 0;
bool g_windowAliveInHandler = false;
bool g_loadedInHandler = true;
int g_moves = 0;

Control Tick() { return Control{"W", "Tick"}; }
HWND Window() { return reinterpret_cast<HWND>(WindowHandle(WindowOf("W"))); }

// Three ticks, then the timer stops and the window goes.
void TickThriceThenClose() {
  // The first two ticks only count. The third stops the timer, then destroys the form from inside
  // its own timer handler.
  if (++g_ticks < 3) return;
  SetProp(Tick(), Prop::TimerPeriod, 0);
  const HWND window = Window();
  DestroyForm("W");
  // Both are recorded inside the handler, right after DestroyForm. The test expects the form to
  // read as unloaded while its HWND is still a window.
  g_loadedInHandler = IsFormLoaded("W");
  g_windowAliveInHandler = IsWindow(window) != FALSE;
}

void CountMove() { ++g_moves; }

int g_clicks = 0;
void CountClick() { ++g_clicks; }

// A form W with a timer Tick of the given period that runs TickThriceThenClose, and with CountMove
// as its mouse-move handler.
FormDef TimerForm(int period) {
  FormDef def = MakeForm("W");
  ControlDef timer = MakeControl("Tick", Kind::Timer);
  timer.period = period;
  timer.onTimer = TickThriceThenClose;
  def.controls.push_back(timer);
  def.onMouseMove = CountMove;
  return def;
}

class Win32Timers : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartToolkit(); }
  void SetUp() override {
    g_ticks = 0;
    g_moves = 0;
    g_windowAliveInHandler = false;
    g_loadedInHandler = true;
  }
  void TearDown() override { DestroyForm("W"); }
};

TEST_F(Win32Timers, StoppedAtLoadWhateverTheDefinitionSays) {
  // The definition asks for 10 ms, yet the period reads 0. Over 40 ms a running 10 ms timer would
  // have ticked, so g_ticks must stay 0.
  LoadForm(TimerForm(10));
  EXPECT_EQ(GetProp(Tick(), Prop::TimerPeriod).Number(), 0);
  Delay(40);
  EXPECT_EQ(g_ticks, 0);
}

TEST_F(Win32Timers, TicksUntilItsHandlerStopsItAndClosesTheWindow) {
  LoadForm(TimerForm(0));
  // Setting the period is what starts the timer.
  SetProp(Tick(), Prop::TimerPeriod, 10);
  EXPECT_EQ(GetProp(Tick(), Prop::TimerPeriod).Number(), 10);
  const HWND window = Window();
  // Nothing else closes W, so the loop returns only after the third tick's DestroyForm.
  EXPECT_EQ(RunEventLoop(), 0);  // ends with the window
  EXPECT_EQ(g_ticks, 3);
  EXPECT_FALSE(g_loadedInHandler);
  // Hidden, but not destroyed under the handler's feet; destroyed after it.
  EXPECT_TRUE(g_windowAliveInHandler);
  EXPECT_FALSE(IsWindow(window));
}

TEST_F(Win32Timers, PeriodOfOtherControlsAndBadValues) {
  FormDef def = TimerForm(0);
  def.controls.push_back(MakeControl("Caption", Kind::Label));
  LoadForm(def);
  // Only a timer keeps a period. A label and a missing control both read 0, -20 reads 0, and
  // 100000 is kept as it is.
  SetProp(Control{"W", "Caption"}, Prop::TimerPeriod, 50);
  EXPECT_EQ(GetProp(Control{"W", "Caption"}, Prop::TimerPeriod).Number(), 0);
  SetProp(Control{"W", "Nothing"}, Prop::TimerPeriod, 50);
  EXPECT_EQ(GetProp(Control{"W", "Nothing"}, Prop::TimerPeriod).Number(), 0);
  SetProp(Tick(), Prop::TimerPeriod, -20);
  EXPECT_EQ(GetProp(Tick(), Prop::TimerPeriod).Number(), 0);
  SetProp(Tick(), Prop::TimerPeriod, 100000);
  EXPECT_EQ(GetProp(Tick(), Prop::TimerPeriod).Number(), 100000);
}

TEST_F(Win32Timers, EscapeClosesTheWindowWhenTheFormSaysSo) {
  // Each pass destroys W itself, because a LoadForm of a loaded form changes nothing and the
  // second pass needs its own definition.
  for (bool escCloses : {true, false}) {
    FormDef def = TimerForm(0);
    def.escCloses = escCloses;
    LoadForm(def);
    // Posted, then PumpEvents dispatches it; the form must then be unloaded only when escCloses is
    // set.
    PostMessageW(Window(), WM_KEYDOWN, VK_ESCAPE, 0);
    PumpEvents();
    EXPECT_EQ(IsFormLoaded("W"), !escCloses) << escCloses;
    DestroyForm("W");
  }
}

TEST_F(Win32Timers, BackgroundDragsTheWindowWhenTheFormSaysSo) {
  for (bool drag : {true, false}) {
    FormDef def = TimerForm(0);
    def.dragAnywhere = drag;
    LoadForm(def);
    RECT frame{};
    GetWindowRect(Window(), &frame);
    // WM_NCHITTEST takes screen coordinates, so the point is 20 pixels inside the outer frame.
    // With dragAnywhere the client area answers HTCAPTION, so the system moves the window as by
    // its title bar.
    const LPARAM inside = MAKELPARAM(frame.left + 20, frame.top + 20);
    EXPECT_EQ(SendMessageW(Window(), WM_NCHITTEST, 0, inside), drag ? HTCAPTION : HTCLIENT) << drag;
    DestroyForm("W");
  }
}

TEST_F(Win32Timers, MouseMovesReachTheFormsHandler) {
  LoadForm(TimerForm(0));
  // One client-area move and one non-client move each reach the handler, giving 2.
  SendMessageW(Window(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
  SendMessageW(Window(), WM_NCMOUSEMOVE, HTCAPTION, 0);
  EXPECT_EQ(g_moves, 2);
}

// Also the pointer moving over a control counts, as it moves over the window.
TEST_F(Win32Timers, MovesOverControlsReachTheFormsHandler) {
  FormDef def = TimerForm(0);
  def.controls.push_back(MakeControl("Edit", Kind::EditBox, 0, 0, 200, 120));
  LoadForm(def);
  test::BringForward(Window());
  HWND edit = test::Native(Control{"W", "Edit"});
  // The first move brings the pointer over the edit box. g_moves is cleared after it, so only the
  // second move is counted.
  test::MovePointer(edit, 20, 20);
  g_moves = 0;
  test::MovePointer(edit, 60, 40);
  EXPECT_GT(g_moves, 0);
}

// A press on a label without a click handler drags its window, also where
// the label lies over an edit box; a label with one is clicked instead.
TEST_F(Win32Timers, LabelsWithoutAClickHandlerDragTheirWindow) {
  // The two labels lie at columns 0 to 50 and 60 to 110. Both lie inside the edit box of 200 x
  // 100, which is added after them.
  FormDef def = TimerForm(0);
  def.controls.push_back(MakeControl("Plain", Kind::Label, 0, 0, 50, 20));
  def.controls.push_back(MakeControl("Clicked", Kind::Label, 60, 0, 50, 20));
  def.controls.back().onClick = CountClick;
  def.controls.push_back(MakeControl("Edit", Kind::EditBox, 0, 0, 200, 100));
  LoadForm(def);
  test::BringForward(Window());
  const test::DragWatch watch(Window());
  struct Case {
    const char* label;
    int drags, clicks;
  } cases[] = {{"Plain", 1, 0}, {"Clicked", 1, 1}};
  for (const Case& c : cases) {
    test::MovePointer(test::Native(Control{"W", c.label}), 10, 10);
    g_clicks = 0;
    test::LeftDown();
    test::LeftUp();
    EXPECT_EQ(watch.Drags(), c.drags) << c.label;  // all so far
    EXPECT_EQ(g_clicks, c.clicks) << c.label;
  }
  // Pressing on the labels above the edit box must not give the edit box the focus.
  EXPECT_NE(GetFocus(), test::Native(Control{"W", "Edit"}));
}

}  // namespace
}  // namespace kestara
