// The notification popup with real timers: rise, blink, rest, fade-out,
// drop and second rise, link.
#include <QElapsedTimer>
#include <QSystemTrayIcon>
#include <map>

#include "popups/notification.h"
#include "tests/app/app_fixture.h"
#include "toolkit/media.h"
#include "toolkit/qt/services_tray.h"

namespace kestara::test {
namespace {

// One recorded state: milliseconds since the recorder started, the popup's top edge, its opacity,
// and the tray blink count.
struct Sample {
  qint64 ms;
  std::int64_t top;
  int opacity;
  int blinks;
};

// Records every change of the popup's place, opacity or blink count.
class Recorder {
 public:
  // Polls every 3 ms through the event loop, so samples only build up while the test waits in
  // qWait or qWaitFor.
  Recorder() {
    clock_.start();
    QObject::connect(&timer_, &QTimer::timeout, [this] { Take(); });
    timer_.start(3);
  }
  // Skips while no popup exists, and appends only when top, opacity or blink count differs from
  // the last sample, so the list holds changes only.
  void Take() {
    if (!IsFormLoaded(kPopup)) return;
    Sample s{clock_.elapsed(), GetProp(WindowOf(kPopup), Prop::Top).Number(), OpacityOf(kPopup), g_trayBlinkCount};
    if (samples.empty() || s.top != samples.back().top || s.opacity != samples.back().opacity ||
        s.blinks != samples.back().blinks) {
      samples.push_back(s);
    }
  }
  // Merges consecutive equal tops into the list of places visited. A top repeats when only the
  // opacity or blink count changed.
  std::vector<std::int64_t> Tops() const {
    std::vector<std::int64_t> tops;
    for (const Sample& s : samples)
      if (tops.empty() || tops.back() != s.top) tops.push_back(s.top);
    return tops;
  }
  std::vector<Sample> samples;

 private:
  QElapsedTimer clock_;
  QTimer timer_;
};

// Shows a popup with a fixed title, content and link, default colour, alignment and font, and the
// given auto-close seconds; 0 means none.
void Show(int seconds) { ShowNotification("Title", "Content", "http://link.example/", 0, 0, "", 0, seconds); }

TEST(Notification, RisesSixteenStepsAndRestsAboveTheBottomEdge) {
  MarkNotFirstRun();
  const int screen = ScreenHeight();
  Recorder recorder;
  Show(0);
  // The popup starts just below the screen: its top equals the screen height, and its left edge is
  // 325 pixels from the right.
  EXPECT_EQ(GetProp(WindowOf(kPopup), Prop::Top).Number(), screen);
  EXPECT_EQ(GetProp(WindowOf(kPopup), Prop::Left).Number(), ScreenWidth() - 325);
  // The rise timer first runs at 150 ms, then drops to 0 once the rise has ended.
  ASSERT_TRUE(QTest::qWaitFor([] { return GetProp(P(popup::kRiseTimer), Prop::TimerPeriod).Number() == 150; }, 1000));
  ASSERT_TRUE(QTest::qWaitFor([] { return GetProp(P(popup::kRiseTimer), Prop::TimerPeriod).Number() == 0; }, 5000));
  QTest::qWait(100);
  // 16 steps of 18 pixels give 288, so the popup rests at screen − 288. Counting the start, that
  // makes the 17 tops checked below.
  EXPECT_EQ(GetProp(WindowOf(kPopup), Prop::Top).Number(), screen - 288);
  EXPECT_EQ(OpacityOf(kPopup), 150);
  EXPECT_EQ(g_popupAlpha, 160);
  EXPECT_EQ(GetProp(P(popup::kBlinkTimer), Prop::TimerPeriod).Number(), 0);
  EXPECT_TRUE(GetProp(WindowOf(kPopup), Prop::AlwaysOnTop).Flag());
  EXPECT_EQ(g_trayBlinkCount, 3);  // speaker, blank, speaker during the rise

  const std::vector<std::int64_t> tops = recorder.Tops();
  ASSERT_EQ(tops.size(), 17u);
  for (size_t i = 0; i < tops.size(); ++i) EXPECT_EQ(tops[i], screen - 18 * static_cast<int>(i)) << i;

  // The first step must land between 200 and 700 ms, and the sixteenth between 2300 and 3500 ms.
  qint64 firstStep = -1, lastStep = -1;
  for (const Sample& s : recorder.samples) {
    if (s.top == screen - 18 && firstStep < 0) firstStep = s.ms;
    if (s.top == screen - 288 && lastStep < 0) lastStep = s.ms;
  }
  EXPECT_GE(firstStep, 200);
  EXPECT_LE(firstStep, 700);
  EXPECT_GE(lastStep, 2300);
  EXPECT_LE(lastStep, 3500);

  // Opacity 0 at the first step, then up in tens (the last value seen at each place).
  std::map<std::int64_t, int> opacityAt;
  // The map keeps the last opacity seen at each top. Step k must reach 10 × (k − 1), for example 0
  // at step 1 and 140 at step 15, before the resting value of 150.
  for (const Sample& s : recorder.samples) opacityAt[s.top] = s.opacity;
  for (int k = 1; k < 16; ++k) EXPECT_EQ(opacityAt[screen - 18 * k], 10 * (k - 1)) << k;
}

TEST(Notification, MouseMovementMakesItOpaque) {
  MarkNotFirstRun();
  Show(0);
  ASSERT_TRUE(QTest::qWaitFor([] { return g_popupAlpha == 160; }, 5000));
  QTest::qWait(50);
  EXPECT_EQ(OpacityOf(kPopup), 150);
  // Moving the mouse over the content and then the window must raise the opacity to 255 within 500
  // ms.
  QTest::mouseMove(WidgetOf(P(popup::kContent)), QPoint(20, 20));
  QTest::mouseMove(WidgetOf(WindowOf(kPopup)), QPoint(30, 30));
  EXPECT_TRUE(QTest::qWaitFor([] { return OpacityOf(kPopup) == 255; }, 500));
}

TEST(Notification, AutomaticCloseFadesOutAndDestroys) {
  MarkNotFirstRun();
  Recorder recorder;
  Show(3);
  EXPECT_EQ(GetProp(P(popup::kAutoCloseTimer), Prop::TimerPeriod).Number(), 3000);
  ASSERT_TRUE(
      QTest::qWaitFor([] { return GetProp(P(popup::kFadeOutTimer), Prop::TimerPeriod).Number() == 100; }, 4000));
  // Only samples taken from this index on belong to the fade.
  const size_t fadeStart = recorder.samples.size();
  ASSERT_TRUE(QTest::qWaitFor([] { return !IsFormLoaded(kPopup); }, 2500));
  std::vector<int> opacities;
  for (size_t i = fadeStart; i < recorder.samples.size(); ++i) {
    if (opacities.empty() || opacities.back() != recorder.samples[i].opacity)
      opacities.push_back(recorder.samples[i].opacity);
  }
  std::vector<int> expected;
  // The expected values are 255, 235, …, 15: 13 values at steps 0 to 24 by 2. A leading 150 (the
  // resting value) and a trailing 0 may or may not be sampled, so both are trimmed before
  // comparing.
  for (int step = 0; step <= 24; step += 2) expected.push_back(255 - step * 10);
  if (!opacities.empty() && opacities.front() == 150) opacities.erase(opacities.begin());
  if (!opacities.empty() && opacities.back() == 0) opacities.pop_back();
  EXPECT_EQ(opacities, expected);
  EXPECT_EQ(g_fadeOutStep, 26);
}

// The close click at 900 ms, mid-rise, starts the 100 ms fade while the rise timer keeps running,
// and the popup is still destroyed.
TEST(Notification, CloseDuringTheRiseStillEndsDestroyed) {
  MarkNotFirstRun();
  Show(0);
  Later(900, [] { ClickOn(P(popup::kCloseButton)); });
  ASSERT_TRUE(
      QTest::qWaitFor([] { return GetProp(P(popup::kFadeOutTimer), Prop::TimerPeriod).Number() == 100; }, 2000));
  EXPECT_GT(GetProp(P(popup::kRiseTimer), Prop::TimerPeriod).Number(), 0);  // the rise goes on meanwhile
  EXPECT_TRUE(QTest::qWaitFor([] { return !IsFormLoaded(kPopup); }, 2500));
}

// The close glyph starts the 100 ms fade. Escape on a second popup must destroy it within one
// second.
TEST(Notification, CloseGlyphAndEscapeClose) {
  MarkNotFirstRun();
  Show(0);
  ClickOn(P(popup::kCloseGlyph));
  EXPECT_EQ(GetProp(P(popup::kFadeOutTimer), Prop::TimerPeriod).Number(), 100);
  EXPECT_TRUE(QTest::qWaitFor([] { return !IsFormLoaded(kPopup); }, 2500));
  Show(0);
  PressEscape(WindowOf(kPopup));
  EXPECT_TRUE(QTest::qWaitFor([] { return !IsFormLoaded(kPopup); }, 1000));
}

// Drop puts the popup back at the screen's bottom edge with alpha 0 and not on top. It then rises
// again on its own, and the blink count goes from 3 to 6.
TEST(Notification, DropAndSecondRiseContinueTheBlinkCount) {
  MarkNotFirstRun();
  const int screen = ScreenHeight();
  Show(0);
  ASSERT_TRUE(QTest::qWaitFor([] { return g_popupAlpha == 160; }, 5000));
  ASSERT_EQ(g_trayBlinkCount, 3);
  ClickOn(P(popup::kDropGlyph));
  EXPECT_EQ(GetProp(WindowOf(kPopup), Prop::Top).Number(), screen);
  EXPECT_EQ(g_popupAlpha, 0);
  EXPECT_FALSE(GetProp(WindowOf(kPopup), Prop::AlwaysOnTop).Flag());
  ASSERT_TRUE(QTest::qWaitFor([] { return g_popupAlpha == 160; }, 5000));
  QTest::qWait(50);
  EXPECT_EQ(GetProp(WindowOf(kPopup), Prop::Top).Number(), screen - 288);
  EXPECT_EQ(g_trayBlinkCount, 6);
}

// View opens the given link and destroys the popup within 300 ms, with no fade.
TEST(Notification, ViewOpensTheLinkAndDestroysAtOnce) {
  MarkNotFirstRun();
  Show(0);
  QTest::qWait(400);
  ClickOn(P(popup::kViewButton));
  EXPECT_TRUE(QTest::qWaitFor([] { return !IsFormLoaded(kPopup); }, 300));
  const std::vector<std::string> links = OpenedLinks();
  ASSERT_EQ(links.size(), 1u);
  EXPECT_EQ(links[0], "http://link.example/");
}

// With no arguments, the form's caption and zero colour, alignment and period stay. Given
// arguments each take effect.
TEST(Notification, OptionalArgumentsApplyOnlyWhenGiven) {
  MarkNotFirstRun();
  ShowNotification();
  EXPECT_FALSE(TextOf(P(popup::kContent)).empty());  // the form's own caption stays
  EXPECT_EQ(GetProp(P(popup::kContent), Prop::TextColor).Number(), 0);
  EXPECT_EQ(GetProp(P(popup::kContent), Prop::HorizontalAlignment).Number(), 0);
  EXPECT_EQ(GetProp(P(popup::kAutoCloseTimer), Prop::TimerPeriod).Number(), 0);
  ShowNotification("", "text", "", 0x0000FF, 1, "Serif", 12, 0);
  EXPECT_EQ(TextOf(P(popup::kContent)), "text");
  EXPECT_EQ(GetProp(P(popup::kContent), Prop::TextColor).Number(), 0x0000FF);
  EXPECT_EQ(GetProp(P(popup::kContent), Prop::HorizontalAlignment).Number(), 1);
  EXPECT_EQ(GetProp(P(popup::kContent), Prop::Font, kFontName).Text(), "Serif");
  EXPECT_EQ(GetProp(P(popup::kContent), Prop::Font, kFontSize).Number(), 12);
}

// A sound that is not a WAV still lets the popup rise, and its 1 s auto-close still destroys it.
TEST(Notification, InvalidCustomSoundIsHarmless) {
  MarkNotFirstRun();
  ShowNotification("t", "c", "", 0, 0, "", 0, 1, "not a wav at all");
  ASSERT_TRUE(QTest::qWaitFor([] { return g_popupAlpha > 0; }, 2000));
  EXPECT_TRUE(QTest::qWaitFor([] { return !IsFormLoaded(kPopup); }, 5000));
}

}  // namespace
}  // namespace kestara::test

namespace kestara::test {
namespace {

// The last rise step runs inside the blink's own pump: the blink then
// stops.
void OvertakeTheBlink() {
  // Queues a step that clears the blink timer and the tray icon, as the rise's last step does. It
  // runs inside the pump that `OnBlinkTick` enters next.
  Later(0, [] {
    SetProp(P(popup::kBlinkTimer), Prop::TimerPeriod, 0);
    SetTrayIcon(kPopup, Bytes());
  });
  OnBlinkTick();
}

// The blink count must not change when the blink is overtaken.
TEST(Notification, ABlinkOvertakenByTheEndOfTheRiseDoesNotBlink) {
  MarkNotFirstRun();
  Show(0);
  SetProp(P(popup::kBlinkTimer), Prop::TimerPeriod, 600);
  const int blinks = g_trayBlinkCount;
  OvertakeTheBlink();
  EXPECT_EQ(g_trayBlinkCount, blinks);
}

// Needs a desktop with a tray: the desktop run starts it under X11.
TEST(NotificationTray, ABlinkOvertakenByTheEndOfTheRiseLeavesNoTrayIcon) {
  // Skips under the offscreen platform, or when no system tray appears within 3 s.
  if (QGuiApplication::platformName() == "offscreen" ||
      !QTest::qWaitFor([] { return QSystemTrayIcon::isSystemTrayAvailable(); }, 3000)) {
    GTEST_SKIP() << "no system tray here";
  }
  MarkNotFirstRun();
  Show(0);
  SetProp(P(popup::kBlinkTimer), Prop::TimerPeriod, 600);
  // A tray icon is set first so that its removal can be observed.
  SetTrayIcon(kPopup, Media("speaker.ico"));
  ASSERT_TRUE(HasTrayIcon(kPopup));
  OvertakeTheBlink();
  EXPECT_FALSE(HasTrayIcon(kPopup));
}

}  // namespace
}  // namespace kestara::test
