// The first start in a working directory leaves the marker and greets.
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "app/welcome_text.h"
#include "build_config.h"
#include "tests/app/app_fixture.h"
#include "translate/code_page.h"

namespace kestara::test {
namespace {

// Reports whether an input stream can open the path for reading; the tests use it to check whether
// a marker file is present.
bool Exists(const char* path) {
  std::ifstream in(path);
  return in.good();
}

// Each test process starts in a fresh working directory, so the marker is absent at first. The
// test waits for the popup, then checks that the fade-in has finished, the bytes written to the
// marker, and the popup's title, content, link and 10000 ms auto-close period.
TEST(FirstRun, WritesTheMarkerAndShowsTheWelcomeOnce) {
  ASSERT_FALSE(Exists("pendrix.ini"));
  LoadForm(MainWindowForm(), false);
  ASSERT_TRUE(QTest::qWaitFor([] { return IsFormLoaded(kPopup); }, 5000));
  EXPECT_EQ(OpacityOf(kMainWindow), 255);  // after the fade-in
  EXPECT_EQ(FileBytes("pendrix.ini"), std::string("Tavrilo - ") + kMakerHomeUrl);
  EXPECT_EQ(TextOf(P(popup::kTitle)), Local("欢迎使用"));
  // The expected content is a leading CRLF, then the welcome text, then a closing line converted
  // to local text.
  EXPECT_EQ(TextOf(P(popup::kContent)), "\r\n" + WelcomeText() + Local("\r\n点击查看进入Kestara"));
  EXPECT_EQ(GetProp(P(popup::kLink), Prop::LinkTarget).Text(), kForumHomeUrl);
  EXPECT_EQ(GetProp(P(popup::kAutoCloseTimer), Prop::TimerPeriod).Number(), 10000);
}

// A marker that the test writes with arbitrary content is enough to suppress the popup, and the
// program does not rewrite it.
TEST(FirstRun, LaterStartsDoNotGreetAndLeaveTheMarkerAlone) {
  { std::ofstream("pendrix.ini") << "older marker"; }
  LoadForm(MainWindowForm(), false);
  ASSERT_TRUE(QTest::qWaitFor([] { return OpacityOf(kMainWindow) == 255; }, 5000));
  // The extra wait gives a late popup time to appear before its absence is asserted.
  QTest::qWait(300);
  EXPECT_FALSE(IsFormLoaded(kPopup));
  EXPECT_EQ(FileBytes("pendrix.ini"), "older marker");
}

// Only the presence of the name counts as the marker: a directory with that name also prevents the
// greeting.
TEST(FirstRun, ADirectoryOfThatNameCountsAsTheMarker) {
  ASSERT_EQ(mkdir("pendrix.ini", 0755), 0);
  LoadForm(MainWindowForm(), false);
  ASSERT_TRUE(QTest::qWaitFor([] { return OpacityOf(kMainWindow) == 255; }, 5000));
  QTest::qWait(300);
  EXPECT_FALSE(IsFormLoaded(kPopup));
}

// No marker can be written in /proc, so the popup appears and no file is left behind.
TEST(FirstRun, AnUnwritableDirectoryGreetsEveryTime) {
  // Nobody, not even root, can create a file in /proc.
  ASSERT_EQ(chdir("/proc"), 0);
  LoadForm(MainWindowForm(), false);
  ASSERT_TRUE(QTest::qWaitFor([] { return IsFormLoaded(kPopup); }, 5000));
  EXPECT_FALSE(Exists("/proc/pendrix.ini"));
}

// Runs in a child process. Escape is pressed on the main window at 200 ms and on the popup at 500
// ms. The exit code is 0 only if the loop returns 0 with the popup gone, 4 otherwise, and 5 if the
// popup never rose.
TEST(FirstRunDeathTest, MainWindowClosedWhileThePopupRises) {
  EXPECT_EXIT(
      {
        LoadForm(MainWindowForm(), false);
        if (!QTest::qWaitFor([] { return IsFormLoaded(kPopup); }, 5000)) QuitTest(5);
        Later(200, [] { PressEscape(M(main_window::kSourceBox)); });
        Later(500, [] { PressEscape(WindowOf(kPopup)); });
        QuitTest(RunEventLoop() == 0 && !IsFormLoaded(kPopup) ? 0 : 4);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace kestara::test
