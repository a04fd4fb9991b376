// Waiting for an event object while the windows are served, on the Wine
// desktop: the wait ends when the event is signalled, a window's timer
// ticks meanwhile, and an event never signalled ends it at its limit.
#include "toolkit/win32/windows_api.h"

#include <gtest/gtest.h>

#include <thread>

#include "tests/support/form_builders.h"
#include "toolkit/toolkit.h"

namespace kestara {
namespace {

using test::MakeControl;
using test::MakeForm;

int g_ticks = 0;
void CountTick() { ++g_ticks; }

// An auto-reset event, closed with the test.
struct Event {
  Event() : handle(CreateEventW(nullptr, FALSE, FALSE, nullptr)) {}
  ~Event() { CloseHandle(handle); }
  Waitable AsWaitable() const { return Waitable{reinterpret_cast<std::intptr_t>(handle)}; }
  HANDLE handle;
};

class Win32WaitServingWindows : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartToolkit(); }
  void TearDown() override { DestroyForm("W"); }
};

TEST_F(Win32WaitServingWindows, EndsWhenTheEventIsSetAndServesTheWindowsMeanwhile) {
  FormDef def = MakeForm("W");
  ControlDef timer = MakeControl("Tick", Kind::Timer);
  timer.onTimer = CountTick;
  def.controls.push_back(timer);
  LoadForm(def);
  SetProp(Control{"W", "Tick"}, Prop::TimerPeriod, 20);  // timers start stopped
  g_ticks = 0;
  const Event event;
  std::thread setter([&event] {
    Sleep(400);
    SetEvent(event.handle);
  });
  const Waitable waitable = event.AsWaitable();
  const ULONGLONG start = GetTickCount64();
  const bool ready = WaitServingWindows(std::span(&waitable, 1), 20000);
  const ULONGLONG waited = GetTickCount64() - start;
  setter.join();
  EXPECT_TRUE(ready);
  EXPECT_LT(waited, 10000u);
  EXPECT_GT(g_ticks, 2);  // the timer's handler ran during the wait
}

TEST_F(Win32WaitServingWindows, AnEventNeverSetEndsTheWaitAtItsLimit) {
  const Event event;
  const Waitable waitable = event.AsWaitable();
  const ULONGLONG start = GetTickCount64();
  EXPECT_FALSE(WaitServingWindows(std::span(&waitable, 1), 100));
  EXPECT_GE(GetTickCount64() - start, 90u);  // the tick count's granularity
  SetEvent(event.handle);
  EXPECT_TRUE(WaitServingWindows(std::span(&waitable, 1), 20000));
}

}  // namespace
}  // namespace kestara
