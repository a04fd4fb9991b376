// How the program ends: each case runs in a child process of its own.
#include <gmock/gmock.h>

#include <cstdio>

#include "tests/toolkit/toolkit_fixture.h"

namespace kestara::test {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;

// Each call prints its running number, so stderr shows how often the handler ran in the child
// process.
int g_exitHandlerRuns = 0;

void CountedExitHandler() { std::fprintf(stderr, "exit handler %d\n", ++g_exitHandlerRuns); }

// A timer on a window whose tick handler is the case's action.
FormDef TickingForm(const std::string& name, Handler tick) {
  // The timer does not tick until StartTicking or SetProp gives it a period.
  FormDef form = MakeForm(name);
  ControlDef timer = MakeControl("时钟甲", Kind::Timer);
  timer.onTimer = tick;
  form.controls = {timer};
  return form;
}

void StartTicking(const std::string& name) { SetProp(Control{name, "时钟甲"}, Prop::TimerPeriod, 10); }

// Matches output in which the exit handler ran exactly once.
const auto kOnce = AllOf(HasSubstr("exit handler 1"), Not(HasSubstr("exit handler 2")));

// ExitProgram(7) from a tick must end the process with code 7 and run the handler once. The code
// after qWait never runs; _Exit(1) reports a wrong code if it did.
TEST(ProgramEnd, ExitProgramRunsTheExitHandlerOnceAndEndsWithTheCode) {
  EXPECT_EXIT(
      {
        SetExitHandler(&CountedExitHandler);
        LoadForm(TickingForm(
            "Exit", +[] {
              std::fprintf(stderr, "tick\n");
              ExitProgram(7);
            }));
        StartTicking("Exit");
        QTest::qWait(3000);
        std::fprintf(stderr, "after\n");
        std::_Exit(1);
      },
      ::testing::ExitedWithCode(7), AllOf(kOnce, HasSubstr("tick"), Not(HasSubstr("after"))));
}

// The tool window closes itself on its own tick and Main closes on a slower one. The loop returns
// 0 only after both are gone. The later ExitProgram(3) must keep code 3 without running the
// handler a second time.
TEST(ProgramEnd, TheLoopReturnsWhenTheLastWindowCloses) {
  EXPECT_EXIT(
      {
        SetExitHandler(&CountedExitHandler);
        FormDef tool = TickingForm(
            "NoTaskbar", +[] { DestroyForm("NoTaskbar"); });
        tool.inTaskbar = false;
        LoadForm(TickingForm(
            "Main", +[] { DestroyForm("Main"); }));
        LoadForm(tool);
        StartTicking("NoTaskbar");
        SetProp(Control{"Main", "时钟甲"}, Prop::TimerPeriod, 150);
        const int code = RunEventLoop();
        std::fprintf(stderr, "loop returned %d, loaded %d\n", code, IsFormLoaded("Main") || IsFormLoaded("NoTaskbar"));
        // A later ExitProgram does not run the handler again.
        ExitProgram(3);
      },
      ::testing::ExitedWithCode(3), AllOf(kOnce, HasSubstr("loop returned 0, loaded 0")));
}

// Destroying the last window inside a handler that is in a nested qWait ends the program at once
// with code 0. Neither the rest of the handler nor the outer loop's return runs.
TEST(ProgramEnd, LastWindowClosedInsideANestedPumpEndsTheProgram) {
  EXPECT_EXIT(
      {
        SetExitHandler(&CountedExitHandler);
        LoadForm(TickingForm(
            "Fading", +[] {
              // A period of 0 stops the timer so that the tick does not fire again while the
              // handler waits.
              SetProp(Control{"Fading", "时钟甲"}, Prop::TimerPeriod, 0);
              DestroyForm("Fading");  // as Esc during a fade would
              QTest::qWait(2000);
              std::fprintf(stderr, "handler resumed\n");
            }));
        StartTicking("Fading");
        RunEventLoop();
        std::fprintf(stderr, "loop returned\n");
        std::_Exit(1);
      },
      ::testing::ExitedWithCode(0), AllOf(kOnce, Not(HasSubstr("resumed")), Not(HasSubstr("loop returned"))));
}

// With no window loaded, RunEventLoop returns 0 at once. The handler has still run once before
// _Exit(4).
TEST(ProgramEnd, TheLoopWithNoWindowReturnsAtOnce) {
  EXPECT_EXIT(
      {
        SetExitHandler(&CountedExitHandler);
        std::fprintf(stderr, "returned %d\n", RunEventLoop());
        std::_Exit(4);
      },
      ::testing::ExitedWithCode(4), AllOf(kOnce, HasSubstr("returned 0")));
}

// The -1 exit status is seen by the parent process as 255 once it is taken modulo 256.
TEST(ProgramEnd, FatalErrorNamesTheCodeAndExitsWithMinusOne) {
  EXPECT_EXIT(
      {
        SetExitHandler(&CountedExitHandler);
        LoadForm(MakeForm("Main"));
        ReportFatalError(9);
      },
      ::testing::ExitedWithCode(255), AllOf(kOnce, HasSubstr("Run-time error 9")));
}

}  // namespace
}  // namespace kestara::test
