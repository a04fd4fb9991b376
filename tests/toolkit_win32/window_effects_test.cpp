// The effects' window-system calls over Win32: window rectangles, layered
// opacity, window regions and the wait that goes on dispatching messages.
#include "toolkit/win32/windows_api.h"

#include <gtest/gtest.h>

#include <chrono>

#include "effects/delay.h"
#include "effects/effects.h"
#include "tests/support/form_builders.h"
#include "toolkit/toolkit.h"
#include "toolkit/window_effects.h"

namespace kestara {
namespace {

using test::MakeForm;

// Each test starts with a freshly loaded W of 200 x 120, destroyed again after it.
class Win32Effects : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartToolkit(); }
  void SetUp() override { LoadForm(MakeForm("W", 200, 120)); }
  void TearDown() override { DestroyForm("W"); }
  static Control W() { return WindowOf("W"); }
  static Handle Of() { return WindowHandle(W()); }
  static HWND Window() { return reinterpret_cast<HWND>(Of()); }
};

// A handle that once named a window and names none now.
Handle GoneWindow() {
  LoadForm(MakeForm("Gone"));
  const Handle handle = WindowHandle(WindowOf("Gone"));
  DestroyForm("Gone");
  return handle;
}

TEST_F(Win32Effects, WindowRectIsTheOuterFrameOnTheScreen) {
  SetProp(W(), Prop::Left, 30);
  SetProp(W(), Prop::Top, 40);
  platform::Rect rect;
  ASSERT_TRUE(platform::GetWindowRect(Of(), &rect));
  EXPECT_EQ(rect.left, 30);
  EXPECT_EQ(rect.top, 40);
  // With the window at 30, 40 the right edge is 30 + 200 = 230 and the bottom 40 + 120 = 160, so
  // Width and Height are the outer frame's size.
  EXPECT_EQ(rect.right, 230);
  EXPECT_EQ(rect.bottom, 160);
  MeasureWindow(Of());
  EXPECT_EQ(g_windowWidth, 200);
  EXPECT_EQ(g_windowHeight, 120);

  // A zero handle, a destroyed window and a null output pointer all give false.
  EXPECT_FALSE(platform::GetWindowRect(0, &rect));
  EXPECT_FALSE(platform::GetWindowRect(GoneWindow(), &rect));
  EXPECT_FALSE(platform::GetWindowRect(Of(), nullptr));
}

TEST_F(Win32Effects, AlphaMakesTheWindowLayeredAndIsClamped) {
  struct Case {
    int alpha, expected;
  } cases[] = {{128, 128}, {0, 0}, {255, 255}, {-5, 0}, {300, 255}, {1, 1}};
  for (const Case& c : cases) {
    SetWindowAlpha(W(), c.alpha);
    EXPECT_TRUE(GetWindowLongPtrW(Window(), GWL_EXSTYLE) & WS_EX_LAYERED) << c.alpha;
    BYTE alpha = 0;
    DWORD flags = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(Window(), nullptr, &alpha, &flags)) << c.alpha;
    EXPECT_EQ(alpha, c.expected) << c.alpha;
    EXPECT_TRUE(flags & LWA_ALPHA) << c.alpha;
  }
  platform::SetLayeredAlpha(0, 10);  // no window: nothing happens
  platform::SetLayeredAlpha(GoneWindow(), 10);
}

TEST_F(Win32Effects, RegionClipsTheWindowToItsRows) {
  // As the cases show, each entry gives a row and a half-open span of columns. Row 0 covers 5 to
  // 9, so 4 and 10 are outside. Rows 2 and 4 have no entry and are wholly outside.
  const Region rows = {{0, 5, 10}, {1, 2, 12}, {3, 0, 200}};
  ASSERT_TRUE(platform::SetWindowRegion(Of(), rows));
  // GetWindowRgn copies into an existing region, so an empty one is created first. ERROR means the
  // window has no region.
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(GetWindowRgn(Window(), region), ERROR);
  struct Case {
    int x, y;
    bool inside;
  } cases[] = {{5, 0, true},  {9, 0, true},   {4, 0, false}, {10, 0, false}, {2, 1, true},
               {11, 1, true}, {12, 1, false}, {0, 2, false}, {199, 3, true}, {0, 4, false}};
  for (const Case& c : cases) EXPECT_EQ(PtInRegion(region, c.x, c.y) != FALSE, c.inside) << c.x << "," << c.y;
  DeleteObject(region);

  // No rows take the clipping away again.
  ASSERT_TRUE(platform::SetWindowRegion(Of(), Region()));
  HRGN none = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(GetWindowRgn(Window(), none), ERROR);
  DeleteObject(none);

  EXPECT_FALSE(platform::SetWindowRegion(0, rows));
  EXPECT_FALSE(platform::SetWindowRegion(GoneWindow(), rows));
}

TEST_F(Win32Effects, RoundedCornersLeaveTheCornersOut) {
  // In the cases, column 199 and row 119 are outside even at mid-edge, while 198 and 118 are
  // inside. The corner points 0, 0 and 198, 118 are cut off.
  RoundWindowCorners(Of());
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(GetWindowRgn(Window(), region), ERROR);
  struct Case {
    int x, y;
    bool inside;
  } cases[] = {{0, 0, false},    {100, 0, true},   {0, 60, true},     {198, 60, true},
               {199, 60, false}, {100, 118, true}, {100, 119, false}, {198, 118, false}};
  for (const Case& c : cases) EXPECT_EQ(PtInRegion(region, c.x, c.y) != FALSE, c.inside) << c.x << "," << c.y;
  DeleteObject(region);
}

// A window of its own that notes the messages the wait dispatches.
constexpr UINT kPing = WM_APP + 1;
// kPing is counted only during a wait. While waiting, kStorm posts itself again each time it
// arrives, so the queue never runs empty.
constexpr UINT kStorm = WM_APP + 2;
bool g_waiting = false;
int g_pingsWhileWaiting = 0;
int g_stormMessages = 0;

LRESULT CALLBACK ProbeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kPing && g_waiting) ++g_pingsWhileWaiting;
  if (message == kStorm) {
    ++g_stormMessages;
    // Always one more: the wait must end at its due time all the same.
    if (g_waiting) PostMessageW(window, kStorm, 0, 0);
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

class Win32Wait : public ::testing::Test {
 protected:
  void SetUp() override {
    // Registered on every SetUp. HWND_MESSAGE makes a message-only window that shows nothing but
    // receives posted messages.
    WNDCLASSW wc{};
    wc.lpfnWndProc = ProbeProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"KestaraWaitProbe";
    RegisterClassW(&wc);  // fails harmlessly when registered already
    probe_ = CreateWindowExW(0, L"KestaraWaitProbe", L"", WS_POPUP, 0, 0, 10, 10, HWND_MESSAGE, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(probe_, nullptr);
    g_pingsWhileWaiting = 0;
    g_stormMessages = 0;
  }
  // Drains the thread's queue, so leftover pings, storms or a quit message cannot reach the next
  // test.
  void TearDown() override {
    DestroyWindow(probe_);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {}
  }

  // How long the wait took, in milliseconds, and whether it was made.
  static bool Wait(std::int64_t dueTime, double* ms) {
    const auto start = std::chrono::steady_clock::now();
    g_waiting = true;
    const bool made = platform::WaitForDueTime(dueTime);
    g_waiting = false;
    *ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return made;
  }

  HWND probe_ = nullptr;
};

// A timer may fire a little before the clock the test reads says so.
constexpr double kClockSlackMs = 2;

TEST_F(Win32Wait, LastsUntilTheDueTimeAndDispatchesMeanwhile) {
  PostMessageW(probe_, kPing, 0, 0);
  PostMessageW(probe_, kPing, 0, 0);
  double ms = 0;
  // A negative due time is relative, in 100-nanosecond units: -40 x 10000 is 40 ms. Both pings
  // posted before it must be dispatched during the wait.
  ASSERT_TRUE(Wait(-40 * 10000, &ms));
  EXPECT_GE(ms, 40 - kClockSlackMs);
  EXPECT_EQ(g_pingsWhileWaiting, 2);
}

TEST_F(Win32Wait, DueTimesFromNowOnHavePassedAlready) {
  PostMessageW(probe_, kPing, 0, 0);
  // Per the test's name, non-negative due times have passed already. The wait returns at once and
  // dispatches nothing, so the ping stays queued until TearDown drains it.
  for (std::int64_t due : {0LL, 1LL, 10000000LL}) {
    double ms = 0;
    EXPECT_TRUE(Wait(due, &ms)) << due;
  }
  EXPECT_EQ(g_pingsWhileWaiting, 0);  // no wait, no dispatching
}

TEST_F(Win32Wait, EndlessMessagesDoNotProlongIt) {
  // The storm reposts itself during the wait. The wait must still end after about 30 ms, and a
  // count above 1 shows it kept dispatching.
  PostMessageW(probe_, kStorm, 0, 0);
  double ms = 0;
  ASSERT_TRUE(Wait(-30 * 10000, &ms));
  EXPECT_GE(ms, 30 - kClockSlackMs);
  EXPECT_GT(g_stormMessages, 1);
}

TEST_F(Win32Wait, QuitRequestOutlivesTheWait) {
  // A quit posted before the wait must neither cut the wait short nor be consumed by it: WM_QUIT
  // with code 7 is still queued afterwards.
  PostQuitMessage(7);
  double ms = 0;
  ASSERT_TRUE(Wait(-20 * 10000, &ms));
  EXPECT_GE(ms, 20 - kClockSlackMs);
  MSG message;
  ASSERT_TRUE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(message.wParam, 7u);
}

TEST_F(Win32Wait, DelayWaitsItsMillisecondsAndMicroseconds) {
  struct Case {
    int amount, unit;
    double atLeastMs;
  } cases[] = {{25, 0, 25}, {5000, 1, 5}, {0, 0, 0}, {-3, 0, 0}};
  for (const Case& c : cases) {
    PostMessageW(probe_, kPing, 0, 0);
    const auto start = std::chrono::steady_clock::now();
    g_waiting = true;
    Delay(c.amount, c.unit);
    g_waiting = false;
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(ms, c.atLeastMs - kClockSlackMs) << c.amount << " unit " << c.unit;
  }
  // Four pings are posted but only two are counted: the calls with 0 and -3 dispatch nothing.
  EXPECT_EQ(g_pingsWhileWaiting, 2);  // the two real waits dispatched their ping
}

}  // namespace
}  // namespace kestara
