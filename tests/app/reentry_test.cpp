// Handlers run inside pumps: windows closed, buttons clicked and timers
// fired in the middle of other handlers must not crash, must not write into
// a destroyed control and must not leave the process running with no window.
#include "app/main_window.h"
#include "popups/message_box.h"
#include "tests/app/app_fixture.h"
#include "tests/support/http_server.h"

namespace kestara::test {
namespace {

// The exit handler must run exactly once: a second run changes the exit code.
void ReportRelease() {
  static int runs = 0;
  ReleaseAlertSound();
  if (++runs > 1) _exit(5);
  fprintf(stderr, "released\n");
}

TEST(ReentryDeathTest, EscapeDuringTheFadeInEndsTheProgram) {
  EXPECT_EXIT(
      {
        SetExitHandler(ReportRelease);
        MarkNotFirstRun();
        LoadForm(MainWindowForm(), false);
        Later(300, [] { PressEscape(M(main_window::kSourceBox)); });
        QTest::qWait(4000);
        fprintf(stderr, "still running\n");
        QuitTest(3);
      },
      ::testing::ExitedWithCode(0), "released\n");
}

TEST(ReentryDeathTest, EscapeWhileTheAnswerIsReadEndsTheProgram) {
  EXPECT_EXIT(
      {
        HttpServer server(Answer::Trickle(std::string(4000, 'x'), 16, 30));
        SetServiceUrlForTesting(server.Url("/translate"));
        SetExitHandler(ReportRelease);
        LoadMainWindowAndWait();
        Later(300, [] { PressEscape(M(main_window::kResultBox)); });
        ClickOn(M(main_window::kTranslateButton));
        fprintf(stderr, "translate returned\n");
        QuitTest(3);
      },
      ::testing::ExitedWithCode(0), "released\n");
}

// While the service says nothing at all (no byte arrives to wake the read
// loop), Esc and the close glyph still end the program.
TEST(ReentryDeathTest, ClosingWhileTheServiceIsSilentEndsTheProgram) {
  for (const char* way : {"escape", "close glyph"}) {
    EXPECT_EXIT(
        {
          HttpServer server(Answer::Silence());
          SetServiceUrlForTesting(server.Url("/translate"));
          SetExitHandler(ReportRelease);
          LoadMainWindowAndWait();
          Later(300, [way] {
            if (std::string(way) == "escape")
              PressEscape(M(main_window::kResultBox));
            else
              ClickOn(M(main_window::kCloseGlyph));
          });
          ClickOn(M(main_window::kTranslateButton));
          fprintf(stderr, "translate returned\n");
          QuitTest(3);
        },
        ::testing::ExitedWithCode(0), "released\n")
        << way;
  }
}

TEST(ReentryDeathTest, MainWindowClosedWhileTheMessageBoxIsOpen) {
  EXPECT_EXIT(
      {
        SetExitHandler(ReportRelease);
        LoadMainWindowAndWait();
        SetProp(M(main_window::kSourceBox), Prop::Text, "");
        ClickOn(M(main_window::kTranslateButton));
        PressEscape(M(main_window::kSourceBox));
        (void)QTest::qWaitFor([] { return !IsFormLoaded(kMainWindow); }, 1000);
        if (IsFormLoaded(kMessageBox) && !IsFormLoaded(kMainWindow)) fprintf(stderr, "box alive\n");
        Later(100, [] { ClickOn(B(message_box::kOkGlyph)); });
        QuitTest(RunEventLoop() == 0 ? 0 : 4);
      },
      ::testing::ExitedWithCode(0), "box alive\n(.*\n)*released\n");
}

TEST(Reentry, MessageBoxTimerFiringBetweenRepeatedCalls) {
  MarkNotFirstRun();
  LoadMainWindowAndWait();
  QTimer hammer;
  int calls = 0;
  QObject::connect(&hammer, &QTimer::timeout, [&calls] {
    ++calls;
    ShowMessageBox(std::to_string(calls), calls % 2 ? "odd" : "", calls % 3 == 0 ? 0 : 1);
  });
  hammer.start(7);
  QTest::qWait(2500);
  hammer.stop();
  EXPECT_GT(calls, 50);
  EXPECT_TRUE(IsFormLoaded(kMainWindow));
  EXPECT_TRUE(QTest::qWaitFor([] { return !IsFormLoaded(kMessageBox); }, 1500) ||
              GetProp(B(message_box::kCloseTimer), Prop::TimerPeriod).Number() == 0);
}

}  // namespace
}  // namespace kestara::test
