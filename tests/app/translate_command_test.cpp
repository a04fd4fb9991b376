// The translate command against a loopback translation service.
#include <filesystem>
#include <fstream>

#include "build_config.h"
#include "tests/app/app_fixture.h"
#include "tests/support/http_server.h"
#include "translate/code_page.h"
#include "translate/http_client.h"

namespace kestara::test {
namespace {

// The fixed form fields sent before the source text; every expected body starts with this string,
// and the escaped text follows the final "i=".
constexpr char kPrefix[] = "ue=UTF-8&keyfrom=fanyi.web&o=&action=%E7%BF%BB%E8%AF%91&type=AUTO&i=";

// Disabled while an exchange runs, enabled again after it.
constexpr const char* kBusyDisabled[] = {main_window::kSourceBox, main_window::kTranslateButton,
                                         main_window::kPasteButton, main_window::kClearButton};

// A page shaped like the service's result page, in UTF-8.
std::string ResultPage(const std::string& utf8Translation) {
  // The translation sits in the textarea named "o"; the 700 spaces after the form lengthen the
  // page well past the end marker.
  return "<html><body><form method=\"post\"><p><textarea id=\"inputText\" name=\"i\">x</textarea></p>"
         "<p><textarea class=\"output\" wrap=\"SOFT\" name=\"o\">" +
         utf8Translation + "</textarea></p></form>" + std::string(700, ' ') + "</body></html>";
}

// Returns everything after the blank line that ends the headers, or an empty string when the
// request has no such line.
std::string BodyOf(const std::string& request) {
  const size_t end = request.find("\r\n\r\n");
  return end == std::string::npos ? std::string() : request.substr(end + 4);
}

class TranslateCommand : public ::testing::Test {
 protected:
  // Points the program at the server's /translate path; the server must stay alive until the
  // exchange is over, so each test keeps it on its stack to the end.
  void Use(HttpServer& server) { SetServiceUrlForTesting(server.Url("/translate")); }
};

TEST_F(TranslateCommand, SendsTheWelcomeTextAndShowsTheTranslation) {
  HttpServer server(Answer::Page(ResultPage("欢迎 Kestara 翻译")));
  Use(server);
  LoadMainWindowAndWait();
  ClickOn(M(main_window::kTranslateButton));
  // Waits up to 3 s for the request to arrive, so the body checks below have a request to read.
  ASSERT_TRUE(server.WaitForRequests(1, std::chrono::milliseconds(3000)));
  const std::string body = BodyOf(server.Requests()[0]);
  // The welcome text as UTF-8, every byte above 0x7F and every listed
  // punctuation mark escaped: the fixed part, then the two home pages as
  // the build defaults them.
  const std::string fixed =
      "%E6%AC%A2%E8%BF%8E%E4%BD%BF%E7%94%A8Kestara%E4%B8%93%E7%89%88%E6%99%BA%E8%83%BD%E8%8B%B1"
      "%E6%B1%89%E4%BA%92%E8%AF%91%E5%B7%A5%E5%85%B7%0D%0A%0D%0A%E6%88%91%E4%BB%AC%E7%9A%84%E5%AE"
      "%97%E6%97%A8%EF%BC%9A%E5%BF%AB%E9%80%9F%E3%80%81%E7%A8%B3%E5%AE%9A%E5%8E%8B%E5%80%92%E4%B8"
      "%80%E5%88%87%0D%0A%0D%0AKestara%3A";
  // The home pages as the default build spells them; the full comparison below runs only for those
  // defaults, while the checks around it hold for any build.
  const std::string homePages =
      "http%3A%2F%2Fforum%2Ekestara%2Eexample%2F%0D%0A%0D%0A"
      "Tavrilo%3Ahttp%3A%2F%2Ftavrilo%2Eexample%2Eorg%2F%0D%0A";
  // Only the prefix and the fixed part are compared here, cut to their combined length, so this
  // check does not depend on the home pages.
  EXPECT_EQ(body.substr(0, std::string(kPrefix).size() + fixed.size()), kPrefix + fixed);
  if (std::string(kForumHomeUrl) == "http://forum.kestara.example/" &&
      std::string(kMakerHomeUrl) == "http://tavrilo.example.org/") {
    EXPECT_EQ(body, kPrefix + fixed + homePages);
  }
  EXPECT_NE(body.find("Kestara%3Ahttp%3A%2F%2F"), std::string::npos);
  // The body ends with an escaped CRLF, the line end after the maker's page in the welcome text.
  EXPECT_EQ(body.substr(body.size() - 6), "%0D%0A");
  // rfind at position 0 checks that the request line opens the request.
  EXPECT_EQ(server.Requests()[0].rfind("POST /translate HTTP/1.1\r\n", 0), 0u);
  EXPECT_EQ(TextOf(M(main_window::kResultBox)), Local("欢迎 Kestara 翻译"));
  // After a success every control in kBusyDisabled is enabled again and the busy notice is hidden.
  for (const char* name : kBusyDisabled) EXPECT_FALSE(DisabledOf(M(name))) << name;
  EXPECT_FALSE(VisibleOf(M(main_window::kBusyLabel)));
  EXPECT_FALSE(VisibleOf(M(main_window::kBusyPicture)));
  EXPECT_FALSE(IsFormLoaded(kMessageBox));
}

TEST_F(TranslateCommand, ShowsTheBusyStateWhileTheServiceIsSlow) {
  // The answer trickles in slowly, so the check scheduled at 300 ms runs while ClickOn is still
  // inside the exchange.
  HttpServer server(Answer::Trickle(ResultPage("slow answer"), 64, 40));
  Use(server);
  LoadMainWindowAndWait();
  SetProp(M(main_window::kResultBox), Prop::Text, "old result");
  struct Seen {
    bool busyLabel = false, busyPicture = false, sourceDisabled = false, translateDisabled = false;
    bool pasteDisabled = false, clearDisabled = false, copyEnabled = false;
    std::string result = "unset";
  };
  Seen seen;
  // Runs during the exchange and records the busy state: notice shown, input controls disabled,
  // copy still enabled and the old result already cleared.
  Later(300, [&seen] {
    seen.busyLabel = VisibleOf(M(main_window::kBusyLabel));
    seen.busyPicture = VisibleOf(M(main_window::kBusyPicture));
    seen.sourceDisabled = DisabledOf(M(main_window::kSourceBox));
    seen.translateDisabled = DisabledOf(M(main_window::kTranslateButton));
    seen.pasteDisabled = DisabledOf(M(main_window::kPasteButton));
    seen.clearDisabled = DisabledOf(M(main_window::kClearButton));
    seen.copyEnabled = !DisabledOf(M(main_window::kCopyButton));
    seen.result = TextOf(M(main_window::kResultBox));
  });
  // When ClickOn returns the answer is already in the result box, so the state seen at 300 ms can
  // be compared with the state after the exchange.
  ClickOn(M(main_window::kTranslateButton));
  EXPECT_TRUE(seen.busyLabel);
  EXPECT_TRUE(seen.busyPicture);
  EXPECT_TRUE(seen.sourceDisabled);
  EXPECT_TRUE(seen.translateDisabled);
  EXPECT_TRUE(seen.pasteDisabled);
  EXPECT_TRUE(seen.clearDisabled);
  EXPECT_TRUE(seen.copyEnabled);
  EXPECT_EQ(seen.result, "");  // never an old result beside the busy notice
  EXPECT_EQ(TextOf(M(main_window::kResultBox)), "slow answer");
  EXPECT_FALSE(IsFormLoaded(kMessageBox));
  EXPECT_FALSE(VisibleOf(M(main_window::kBusyLabel)));
  EXPECT_FALSE(VisibleOf(M(main_window::kBusyPicture)));
  for (const char* name : kBusyDisabled) EXPECT_FALSE(DisabledOf(M(name))) << name;
}

// A failed exchange leaves the result box empty and the controls as after
// a success, and the message box says which way it failed.
TEST_F(TranslateCommand, FailedExchangesAreReportedByCause) {
  // Each case pairs a server answer with a piece of the message the box must show for it.
  struct Case {
    const char* what;
    Answer answer;
    const char* saying;  // a piece of the message, UTF-8
  };
  // In the cut-off case the first 150 bytes of the page end inside the closing tag after "partial"
  // (the text starts at byte 134 and its closing tag at 141), so the end marker never arrives; the
  // 502 case carries a full result page yet the status alone decides.
  const std::vector<Case> cases = {
      {"garbage", Answer::Raw("\x01\x02 not http at all\r\n\r\n"), "找不到译文"},
      {"no markers", Answer::Page("<html>nothing here</html>"), "找不到译文"},
      {"error status", Answer::Page("<h1>500</h1>", 500), "错误码 500"},
      {"error status with a result", Answer::Page(ResultPage("stale"), 502), "错误码 502"},
      {"cut off before the end marker", Answer::CutOff(ResultPage("partial").substr(0, 150), 100000),
       "连不上翻译服务器"},
  };
  LoadMainWindowAndWait();
  // Checks shared by every failure: empty result, busy notice hidden, controls enabled, the box
  // open and visible with its title and cause, and a close timer period of 0; destroying the box
  // lets the next case open a fresh one.
  auto expectReported = [](const std::string& what, const char* saying) {
    EXPECT_EQ(TextOf(M(main_window::kResultBox)), "") << what;
    EXPECT_FALSE(VisibleOf(M(main_window::kBusyLabel))) << what;
    EXPECT_FALSE(VisibleOf(M(main_window::kBusyPicture))) << what;
    for (const char* name : kBusyDisabled) EXPECT_FALSE(DisabledOf(M(name))) << what;
    ASSERT_TRUE(IsFormLoaded(kMessageBox)) << what;
    EXPECT_TRUE(VisibleOf(WindowOf(kMessageBox))) << what;
    EXPECT_EQ(TextOf(B(message_box::kTitle)), Local(" 出错啦")) << what;
    EXPECT_NE(TextOf(B(message_box::kText)).find(Local(saying)), std::string::npos) << what;
    EXPECT_EQ(GetProp(B(message_box::kCloseTimer), Prop::TimerPeriod).Number(), 0) << what;  // stays until closed
    DestroyForm(kMessageBox);
  };
  for (const Case& c : cases) {
    // Each case gets its own server, destroyed at the end of the iteration, so no case reaches an
    // earlier case's answer.
    HttpServer server(c.answer);
    Use(server);
    SetProp(M(main_window::kResultBox), Prop::Text, "old");
    ClickOn(M(main_window::kTranslateButton));
    expectReported(c.what, c.saying);
  }
  // An unused port refuses the connection, which is reported with the same words as the cut-off
  // answer.
  SetServiceUrlForTesting("http://127.0.0.1:" + std::to_string(HttpServer::UnusedPort()) + "/translate");
  SetProp(M(main_window::kResultBox), Prop::Text, "old");
  ClickOn(M(main_window::kTranslateButton));
  expectReported("refused", "连不上翻译服务器");
}

// An empty result area is an answer: no box.
TEST_F(TranslateCommand, EmptyTranslationIsNoFailure) {
  HttpServer server(Answer::Page(ResultPage("")));
  Use(server);
  LoadMainWindowAndWait();
  ClickOn(M(main_window::kTranslateButton));
  EXPECT_EQ(TextOf(M(main_window::kResultBox)), "");
  EXPECT_FALSE(IsFormLoaded(kMessageBox));
}

// A service that never answers: the wait ends at the silence limit, the
// window works all the while, and the box tells of the missing answer.
TEST_F(TranslateCommand, TimeOutKeepsTheWindowUsableAndIsReported) {
  // The silence limit is cut to 1.5 s so the test does not wait the default limit; the defaults
  // are put back right after ClickOn returns so later tests keep them.
  HttpTimeLimits limits;
  limits.silence = std::chrono::milliseconds(1500);
  SetHttpTimeLimitsForTesting(limits);
  HttpServer server(Answer::Silence());
  Use(server);
  LoadMainWindowAndWait();
  bool busyMeanwhile = false;
  std::string copied = "unset";
  // At 500 ms, inside the 1.5 s wait, the window must be busy yet still accept text in the result
  // box and a copy of it.
  Later(500, [&] {
    busyMeanwhile = VisibleOf(M(main_window::kBusyLabel)) && DisabledOf(M(main_window::kTranslateButton));
    SetProp(M(main_window::kResultBox), Prop::Text, "typed meanwhile");
    ClickOn(M(main_window::kCopyButton));  // copy: a button that stays usable
    copied = GetClipboardText();
  });
  ClickOn(M(main_window::kTranslateButton));
  SetHttpTimeLimitsForTesting(HttpTimeLimits{});
  EXPECT_TRUE(busyMeanwhile);
  EXPECT_EQ(copied, "typed meanwhile");
  EXPECT_EQ(TextOf(M(main_window::kResultBox)), "");  // the failure's empty result replaces it
  ASSERT_TRUE(IsFormLoaded(kMessageBox));
  EXPECT_NE(TextOf(B(message_box::kText)).find(Local("迟迟没有回应")), std::string::npos);
  EXPECT_FALSE(DisabledOf(M(main_window::kTranslateButton)));
  DestroyForm(kMessageBox);
}

TEST_F(TranslateCommand, LineBreaksAndTabsAreNotEmpty) {
  HttpServer server(Answer::Page(ResultPage("ok")));
  Use(server);
  LoadMainWindowAndWait();
  // A source of only line breaks and a tab still counts as text: one request is sent and each of
  // its five bytes is escaped.
  SetProp(M(main_window::kSourceBox), Prop::Text, "\r\n\t\r\n");
  ClickOn(M(main_window::kTranslateButton));
  ASSERT_EQ(server.RequestCount(), 1u);
  EXPECT_EQ(BodyOf(server.Requests()[0]), std::string(kPrefix) + "%0D%0A%09%0D%0A");
  EXPECT_FALSE(IsFormLoaded(kMessageBox));
}

TEST_F(TranslateCommand, ImportDuringATranslationReplacesTheDisabledSource) {
  HttpServer server(Answer::Trickle(ResultPage("done"), 32, 40));
  Use(server);
  LoadMainWindowAndWait();
  // In the working directory, which goes when the tests end.
  const std::string path = std::filesystem::current_path() / "import.txt";
  std::ofstream(path, std::ios::binary) << "imported";
  // At 200 ms, while the answer still trickles in, the import replaces the disabled source box's
  // text; the answer that arrives later goes only to the result box.
  Later(200, [&path] {
    AnswerNextFileDialog(path);
    ClickOn(M(main_window::kImportButton));
  });
  ClickOn(M(main_window::kTranslateButton));
  EXPECT_EQ(TextOf(M(main_window::kSourceBox)), "imported");
  EXPECT_EQ(TextOf(M(main_window::kResultBox)), "done");
}

// Disabling the focused control moves the focus on (to 导入 from the
// source box); after the exchange it goes back, unless the user moved it.
TEST_F(TranslateCommand, TheFocusReturnsWhereItWas) {
  // startsOn is where the focus is when the key starts the exchange, endsOn where it must be once
  // the answer is shown.
  struct Case {
    const char* startsOn;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* movedTo;  // by the user during the exchange, or nullptr
    const char* endsOn;
  };
  using namespace main_window;
  // The first two cases start the exchange from the keyboard (Ctrl+Return in the source box, Space
  // on the translate button); the third moves the focus to copy at 200 ms, so it stays there.
  const Case cases[] = {
      {kSourceBox, Qt::Key_Return, Qt::ControlModifier, nullptr, kSourceBox},
      {kTranslateButton, Qt::Key_Space, Qt::NoModifier, nullptr, kTranslateButton},
      {kSourceBox, Qt::Key_Return, Qt::ControlModifier, kCopyButton, kCopyButton},
  };
  LoadMainWindowAndWait();
  for (const Case& c : cases) {
    HttpServer server(Answer::Trickle(ResultPage("answer"), 64, 20));
    Use(server);
    FocusControl(M(c.startsOn));
    // The key must go to the starting control, so the loop waits until the focus has actually
    // arrived there.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == WidgetOf(M(c.startsOn)); }, 2000));
    if (c.movedTo != nullptr) Later(200, [&c] { FocusControl(M(c.movedTo)); });
    QTest::keyClick(QApplication::focusWidget(), c.key, c.modifiers);
    // Waits up to 5 s for this case's answer before checking where the focus went back to.
    ASSERT_TRUE(QTest::qWaitFor([] { return TextOf(M(kResultBox)) == "answer"; }, 5000)) << c.startsOn;
    EXPECT_EQ(QApplication::focusWidget(), WidgetOf(M(c.endsOn))) << c.startsOn << " moved to " << (c.movedTo ? c.movedTo : "-");
    // Clearing the result lets the next case's wait see its own answer and not this one.
    SetProp(M(kResultBox), Prop::Text, "");
  }
}

}  // namespace
}  // namespace kestara::test
