// The timed message box: filling, word wrap, sound, reuse and closing.
#include "app/main_window.h"
#include "popups/message_box.h"
#include "tests/app/app_fixture.h"
#include "toolkit/media.h"
#include "translate/code_page.h"

namespace kestara::test {
namespace {

// Three blank sources are tried: empty, ASCII spaces, and a third string converted to local text.
// Each opens the error box with a 5000 ms close timer and word wrap on, while the result box and
// Translate button stay as they were.
TEST(MessageBox, EmptyOrBlankSourceShowsTheMessageWhichClosesItself) {
  LoadMainWindowAndWait();
  for (const std::string& blank : {std::string(), std::string("   "), Local("\xE3\x80\x80 \xE3\x80\x80")}) {
    SetProp(M(main_window::kSourceBox), Prop::Text, blank);
    SetProp(M(main_window::kResultBox), Prop::Text, "previous");
    ClickOn(M(main_window::kTranslateButton));
    ASSERT_TRUE(IsFormLoaded(kMessageBox));
    EXPECT_EQ(TextOf(B(message_box::kText)),
              Local("Hi,亲爱的网友:很高兴见到你!\r\n\r\n貌似你还没有输入需要翻译的内容,叫我怎么翻译呀?"));
    EXPECT_EQ(TextOf(B(message_box::kTitle)), Local(" 出错啦"));
    EXPECT_EQ(GetProp(B(message_box::kCloseTimer), Prop::TimerPeriod).Number(), 5000);
    EXPECT_TRUE(GetProp(B(message_box::kText), Prop::WordWrap).Flag());
    EXPECT_TRUE(VisibleOf(WindowOf(kMessageBox)));
    EXPECT_EQ(TextOf(M(main_window::kResultBox)), "previous");
    EXPECT_FALSE(DisabledOf(M(main_window::kTranslateButton)));
    DestroyForm(kMessageBox);
    // Waiting until the box is destroyed lets the next iteration build a fresh one.
    ASSERT_TRUE(QTest::qWaitFor([] { return !IsFormLoaded(kMessageBox); }, 1000));
  }
  SetProp(M(main_window::kSourceBox), Prop::Text, " ");
  ClickOn(M(main_window::kTranslateButton));
  // The box must still be open after 4.5 s and gone within a further 1.5 s, bracketing its 5 s
  // period.
  EXPECT_FALSE(QTest::qWaitFor([] { return !IsFormLoaded(kMessageBox); }, 4500));
  EXPECT_TRUE(QTest::qWaitFor([] { return !IsFormLoaded(kMessageBox); }, 1500));
  EXPECT_TRUE(IsFormLoaded(kMainWindow));
}

TEST(MessageBox, WordWrapFollowsLengthAndLineBreaks) {
  struct Case {
    std::string text;
    bool wrapped;
  };
  std::string chinese;
  for (int i = 0; i < 24; ++i) chinese += Local("中");
  // 24 characters of two local bytes each make 48 bytes, the same length as the ASCII case that
  // wraps.
  ASSERT_EQ(chinese.size(), 48u);
  // Wrapping turns on at 48 bytes or when a CRLF is present. 47 x's stay unwrapped, 48 wrap, a
  // bare LF does not wrap, and empty text does not wrap.
  const std::vector<Case> cases = {
      {std::string(47, 'x'), false},
      {std::string(48, 'x'), true},
      {"one\r\ntwo", true},
      {"one\ntwo", false},
      {chinese, true},
      {"", false},
  };
  MarkNotFirstRun();
  for (const Case& c : cases) {
    ShowMessageBox(c.text);
    EXPECT_EQ(GetProp(B(message_box::kText), Prop::WordWrap).Flag(), c.wrapped) << c.text.size();
    EXPECT_EQ(TextOf(B(message_box::kText)), c.text);
  }
}

// Both calls ask for 2 s, 1.2 s apart. An equal window handle shows the box was reused.
TEST(MessageBox, SecondCallReusesTheBoxAndKeepsTheCountdown) {
  MarkNotFirstRun();
  ShowMessageBox("first", "Title", 2);
  const Handle handle = WindowHandle(WindowOf(kMessageBox));
  QTest::qWait(1200);
  ShowMessageBox("second", "", 2);
  EXPECT_EQ(WindowHandle(WindowOf(kMessageBox)), handle);
  EXPECT_EQ(TextOf(B(message_box::kTitle)), "Title");  // an empty title keeps the old one
  EXPECT_EQ(TextOf(B(message_box::kText)), "second");
  // The same period does not restart the timer: it closes about 2 s after the first call.
  EXPECT_TRUE(QTest::qWaitFor([] { return !IsFormLoaded(kMessageBox); }, 1500));
}

// With seconds omitted, the timer period is 0 and the box is still loaded after 300 ms.
TEST(MessageBox, NoSecondsMeansNoAutomaticClose) {
  MarkNotFirstRun();
  ShowMessageBox("stays");
  EXPECT_EQ(GetProp(B(message_box::kCloseTimer), Prop::TimerPeriod).Number(), 0);
  QTest::qWait(300);
  EXPECT_TRUE(IsFormLoaded(kMessageBox));
}

// `way` 0 clicks OK, 1 clicks the close glyph, and 2 presses Escape. Each must destroy the box
// within a second before the next one is shown.
TEST(MessageBox, EitherButtonOrEscapeCloses) {
  MarkNotFirstRun();
  for (int way = 0; way < 3; ++way) {
    ShowMessageBox("close me");
    ASSERT_TRUE(QTest::qWaitFor([] { return VisibleOf(WindowOf(kMessageBox)); }, 1000));
    if (way == 0) ClickOn(B(message_box::kOkGlyph));
    if (way == 1) ClickOn(B(message_box::kCloseGlyph));
    if (way == 2) PressEscape(WindowOf(kMessageBox));
    EXPECT_TRUE(QTest::qWaitFor([] { return !IsFormLoaded(kMessageBox); }, 1000)) << way;
  }
}

// Releasing first means the next box loads the built-in sound. A 12-byte custom header then
// replaces it, and later boxes without a sound argument keep the custom one.
TEST(MessageBox, AlertSoundRules) {
  MarkNotFirstRun();
  ReleaseAlertSound();
  ShowMessageBox("built-in");
  EXPECT_EQ(g_alertSound, Media("alert.wav"));
  EXPECT_EQ(g_alertSound.size(), 6947u);
  const Bytes custom = std::string("RIFF\x04\x00\x00\x00WAVE", 12);
  ShowMessageBox("custom", "", 0, false, custom);
  EXPECT_EQ(g_alertSound, custom);
  ShowMessageBox("later");
  EXPECT_EQ(g_alertSound, custom);  // a custom sound stays for every later box
}

}  // namespace
}  // namespace kestara::test
