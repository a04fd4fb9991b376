// Handlers, timers and windows going, the same on every toolkit: handlers
// run inside the pumps of other handlers, a window destroyed by its own
// handler goes once that returns, the program ends when its last window
// goes while a handler still runs, timers tick until stopped, and a modal
// window keeps input from the others.
#include <cstdio>
#include <cstdlib>

#include "tests/conformance/conformance_fixture.h"

namespace kestara::test {
namespace {

Control Of(const char* form, const char* name) { return Control{form, name}; }

FormDef WithTimer(const char* form, Handler onTick) {
  FormDef def = MakeForm(form, 200, 120);
  ControlDef timer = MakeControl("时钟", Kind::Timer);
  timer.onTimer = onTick;
  def.controls.push_back(timer);
  def.controls.push_back(MakeControl("标签", Kind::Label, 10, 10, 80, 20, "label"));
  return def;
}

using Handlers = Conformance;

TEST_F(Handlers, ATimerTicksInsideAHandlerThatPumps) {
  FormDef def = WithTimer("Pumping", +[] { Log().push_back("tick"); });
  def.onCreated = +[] {
    Log().push_back("created");
    SetProp(Of("Pumping", "时钟"), Prop::TimerPeriod, 10);
    EXPECT_TRUE(WaitFor([] { return Count("tick") >= 2; }));
    SetProp(Of("Pumping", "时钟"), Prop::TimerPeriod, 0);
    Log().push_back("created ends");
  };
  Load(def);
  ASSERT_GE(Log().size(), 4u);
  EXPECT_EQ(Log().front(), "created");
  EXPECT_EQ(Log().back(), "created ends");
}

TEST_F(Handlers, AWindowDestroyedByItsOwnHandlerGoesAfterIt) {
  Load(MakeForm("Keeper"));  // not the last window
  Load(WithTimer("Self", +[] {
    Log().push_back("tick");
    DestroyForm("Self");
    // Still harmless to touch while the handler runs.
    SetProp(Of("Self", "标签"), Prop::Text, "gone");
    (void)GetProp(Of("Self", "标签"), Prop::Text);
    SetProp(Of("Self", "时钟"), Prop::TimerPeriod, 10);
  }));
  SetProp(Of("Self", "时钟"), Prop::TimerPeriod, 10);
  ASSERT_TRUE(WaitFor([] { return !IsFormLoaded("Self"); }));
  Serve(150);
  EXPECT_EQ(Count("tick"), 1);
  EXPECT_EQ(GetProp(Of("Self", "标签"), Prop::Text).Text(), "");
  EXPECT_TRUE(IsFormLoaded("Keeper"));
}

TEST_F(Handlers, TimersTickUntilStoppedOrTheirWindowGoes) {
  Load(MakeForm("Keeper"));
  FormDef def = WithTimer("Ticking", +[] { Log().push_back("tick"); });
  def.controls[0].period = 10;  // every timer starts stopped
  Load(def);
  Serve(150);
  EXPECT_EQ(Count("tick"), 0);
  SetProp(Of("Ticking", "时钟"), Prop::TimerPeriod, 20);
  EXPECT_TRUE(WaitFor([] { return Count("tick") >= 3; }));
  SetProp(Of("Ticking", "时钟"), Prop::TimerPeriod, 0);
  PumpEvents();
  const int stopped = Count("tick");
  Serve(150);
  EXPECT_EQ(Count("tick"), stopped);
  SetProp(Of("Ticking", "时钟"), Prop::TimerPeriod, 20);
  EXPECT_TRUE(WaitFor([stopped] { return Count("tick") > stopped; }));
  DestroyForm("Ticking");
  ASSERT_TRUE(WaitFor([] { return !IsFormLoaded("Ticking"); }));
  const int gone = Count("tick");
  Serve(150);
  EXPECT_EQ(Count("tick"), gone);
}

FormDef WithDefaultButton(const char* form, Handler onClick) {
  FormDef def = MakeForm(form, 200, 120);
  ControlDef button = MakeControl("按钮", Kind::Button, 10, 10, 80, 24, "OK");
  button.defaultButton = true;
  button.tabStop = true;
  button.onClick = onClick;
  def.controls.push_back(button);
  return def;
}

TEST_F(Handlers, AModalWindowKeepsInputFromTheOthers) {
  LoadForward(WithDefaultButton("Owner", +[] { Log().push_back("owner"); }));
  Press(Key::Enter);
  ASSERT_TRUE(WaitFor([] { return Count("owner") == 1; }));
  LoadForward(WithDefaultButton("Modal", +[] { Log().push_back("modal"); }), true);
  BringForward("Owner");
  Press(Key::Enter);
  Serve(100);
  EXPECT_EQ(Count("owner"), 1);
  DestroyForm("Modal");
  ASSERT_TRUE(WaitFor([] { return !IsFormLoaded("Modal"); }));
  BringForward("Owner");
  Press(Key::Enter);
  EXPECT_TRUE(WaitFor([] { return Count("owner") == 2; }));
}

// The last window going while a handler is on the stack (a fade or an
// exchange pumping events, say) ends the program at once with code 0: the
// handler does not go on with no window left.
void EndsWithTheLastWindow(Handler onTick) {
  SetExitHandler(+[] { std::fprintf(stderr, "exit handler ran\n"); });
  LoadForm(WithTimer("Alone", onTick));
  BringForward("Alone");
  SetProp(Of("Alone", "时钟"), Prop::TimerPeriod, 20);
  (void)WaitFor([] { return false; }, 5000);
  std::_Exit(4);  // the program outlived its windows
}

void GoOnForAWhile() {
  (void)WaitFor([] { return false; }, 3000);
  std::_Exit(3);  // the handler went on with no window left
}

using HandlersDeathTest = Conformance;

TEST_F(HandlersDeathTest, TheLastWindowDestroyedInsideAHandlerEndsTheProgram) {
  EXPECT_EXIT(EndsWithTheLastWindow(+[] {
                SetProp(Of("Alone", "时钟"), Prop::TimerPeriod, 0);
                DestroyForm("Alone");
                GoOnForAWhile();
              }),
              ::testing::ExitedWithCode(0), "exit handler ran");
}

TEST_F(HandlersDeathTest, EscOnTheLastWindowWhileAHandlerPumpsEndsTheProgram) {
  EXPECT_EXIT(EndsWithTheLastWindow(+[] {
                SetProp(Of("Alone", "时钟"), Prop::TimerPeriod, 0);
                Press(Key::Escape);
                GoOnForAWhile();
              }),
              ::testing::ExitedWithCode(0), "exit handler ran");
}

}  // namespace
}  // namespace kestara::test
