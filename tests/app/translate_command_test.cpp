// The translate command against a loopback translation service.
#include "app/welcome_text.h"
#include "tests/app/app_fixture.h"
#include "tests/support/http_server.h"
#include "translate/code_page.h"
#include "translate/http_client.h"
#include "translate/local_text.h"
#include "translate/percent_codec.h"

namespace kestara::testing {
namespace {

using fixtures::Answer;
using fixtures::HttpServer;

constexpr char kPrefix[] = "ue=UTF-8&keyfrom=fanyi.web&o=&action=%E7%BF%BB%E8%AF%91&type=AUTO&i=";

// A page shaped like the service's result page, in UTF-8.
std::string ResultPage(const std::string& utf8Translation) {
  return "<html><body><form method=\"post\"><p><textarea id=\"inputText\" name=\"i\">x</textarea></p>"
         "<p><textarea class=\"output\" wrap=\"SOFT\" name=\"o\">" +
         utf8Translation + "</textarea></p></form>" + std::string(700, ' ') + "</body></html>";
}

std::string BodyOf(const std::string& request) {
  const size_t end = request.find("\r\n\r\n");
  return end == std::string::npos ? std::string() : request.substr(end + 4);
}

class TranslateCommand : public ::testing::Test {
 protected:
  void Use(HttpServer& server) { SetServiceUrlForTesting(server.Url("/translate")); }
};

TEST_F(TranslateCommand, SendsTheWelcomeTextAndShowsTheTranslation) {
  HttpServer server(Answer::Page(ResultPage("欢迎 Kestara 翻译")));
  Use(server);
  LoadMainWindowAndWait();
  ClickOn(M("按钮1"));
  ASSERT_TRUE(server.WaitForRequests(1, std::chrono::milliseconds(3000)));
  const std::string body = BodyOf(server.Requests()[0]);
  EXPECT_EQ(body, kPrefix + PercentEncodeFormValue(TrimSpaces(WelcomeText())));
  EXPECT_NE(body.find("Kestara%3Ahttp%3A%2F%2F"), std::string::npos);
  EXPECT_EQ(body.substr(body.size() - 6), "%0D%0A");
  EXPECT_EQ(server.Requests()[0].rfind("POST /translate HTTP/1.1\r\n", 0), 0u);
  EXPECT_EQ(TextOf(M("编辑框2")), Local("欢迎 Kestara 翻译"));
  for (const char* name : {"编辑框1", "按钮1", "按钮2", "按钮3"}) EXPECT_FALSE(DisabledOf(M(name))) << name;
  EXPECT_FALSE(VisibleOf(M("标签3")));
  EXPECT_FALSE(VisibleOf(M("图片框1")));
  EXPECT_FALSE(IsFormLoaded(kMessageBox));
}

TEST_F(TranslateCommand, ShowsTheBusyStateWhileTheServiceIsSlow) {
  HttpServer server(Answer::Trickle(ResultPage("slow answer"), 64, 40));
  Use(server);
  LoadMainWindowAndWait();
  SetProp(M("编辑框2"), Prop::Text, "old result");
  struct Seen {
    bool busyLabel = false, busyPicture = false, sourceDisabled = false, translateDisabled = false;
    bool pasteDisabled = false, clearDisabled = false, copyEnabled = false;
    std::string result = "unset";
  };
  Seen seen;
  Later(300, [&seen] {
    seen.busyLabel = VisibleOf(M("标签3"));
    seen.busyPicture = VisibleOf(M("图片框1"));
    seen.sourceDisabled = DisabledOf(M("编辑框1"));
    seen.translateDisabled = DisabledOf(M("按钮1"));
    seen.pasteDisabled = DisabledOf(M("按钮2"));
    seen.clearDisabled = DisabledOf(M("按钮3"));
    seen.copyEnabled = !DisabledOf(M("按钮4"));
    seen.result = TextOf(M("编辑框2"));
  });
  ClickOn(M("按钮1"));
  EXPECT_TRUE(seen.busyLabel);
  EXPECT_TRUE(seen.busyPicture);
  EXPECT_TRUE(seen.sourceDisabled);
  EXPECT_TRUE(seen.translateDisabled);
  EXPECT_TRUE(seen.pasteDisabled);
  EXPECT_TRUE(seen.clearDisabled);
  EXPECT_TRUE(seen.copyEnabled);
  EXPECT_EQ(seen.result, "");  // never an old result beside the busy notice
  EXPECT_EQ(TextOf(M("编辑框2")), "slow answer");
  EXPECT_FALSE(IsFormLoaded(kMessageBox));
  EXPECT_FALSE(VisibleOf(M("标签3")));
  EXPECT_FALSE(VisibleOf(M("图片框1")));
  for (const char* name : {"编辑框1", "按钮1", "按钮2", "按钮3"}) EXPECT_FALSE(DisabledOf(M(name))) << name;
}

// A failed exchange leaves the result box empty and the controls as after
// a success, and the message box says which way it failed.
TEST_F(TranslateCommand, FailedExchangesAreReportedByCause) {
  struct Case {
    const char* what;
    Answer answer;
    const char* saying;  // a piece of the message, UTF-8
  };
  const std::vector<Case> cases = {
      {"garbage", Answer::Raw("\x01\x02 not http at all\r\n\r\n"), "找不到译文"},
      {"no markers", Answer::Page("<html>nothing here</html>"), "找不到译文"},
      {"error status", Answer::Page("<h1>500</h1>", 500), "错误码 500"},
      {"error status with a result", Answer::Page(ResultPage("stale"), 502), "错误码 502"},
      {"cut off before the end marker", Answer::CutOff(ResultPage("partial").substr(0, 150), 100000),
       "连不上翻译服务器"},
  };
  LoadMainWindowAndWait();
  auto expectReported = [](const std::string& what, const char* saying) {
    EXPECT_EQ(TextOf(M("编辑框2")), "") << what;
    EXPECT_FALSE(VisibleOf(M("标签3"))) << what;
    EXPECT_FALSE(VisibleOf(M("图片框1"))) << what;
    for (const char* name : {"编辑框1", "按钮1", "按钮2", "按钮3"}) EXPECT_FALSE(DisabledOf(M(name))) << what;
    ASSERT_TRUE(IsFormLoaded(kMessageBox)) << what;
    EXPECT_TRUE(VisibleOf(WindowOf(kMessageBox))) << what;
    EXPECT_EQ(TextOf(B("标题内容")), Local(" 出错啦")) << what;
    EXPECT_NE(TextOf(B("信息内容")).find(Local(saying)), std::string::npos) << what;
    EXPECT_EQ(GetProp(B("时钟1"), Prop::TimerPeriod).Number(), 0) << what;  // stays until closed
    DestroyForm(kMessageBox);
  };
  for (const Case& c : cases) {
    HttpServer server(c.answer);
    Use(server);
    SetProp(M("编辑框2"), Prop::Text, "old");
    ClickOn(M("按钮1"));
    expectReported(c.what, c.saying);
  }
  SetServiceUrlForTesting("http://127.0.0.1:" + std::to_string(HttpServer::UnusedPort()) + "/translate");
  SetProp(M("编辑框2"), Prop::Text, "old");
  ClickOn(M("按钮1"));
  expectReported("refused", "连不上翻译服务器");
}

// An empty result area is an answer: no box.
TEST_F(TranslateCommand, EmptyTranslationIsNoFailure) {
  HttpServer server(Answer::Page(ResultPage("")));
  Use(server);
  LoadMainWindowAndWait();
  ClickOn(M("按钮1"));
  EXPECT_EQ(TextOf(M("编辑框2")), "");
  EXPECT_FALSE(IsFormLoaded(kMessageBox));
}

// A service that never answers: the wait ends at the silence limit, the
// window works all the while, and the box tells of the missing answer.
TEST_F(TranslateCommand, TimeOutKeepsTheWindowUsableAndIsReported) {
  HttpTimeLimits limits;
  limits.silence = std::chrono::milliseconds(1500);
  SetHttpTimeLimitsForTesting(limits);
  HttpServer server(Answer::Silence());
  Use(server);
  LoadMainWindowAndWait();
  bool busyMeanwhile = false;
  std::string copied = "unset";
  Later(500, [&] {
    busyMeanwhile = VisibleOf(M("标签3")) && DisabledOf(M("按钮1"));
    SetProp(M("编辑框2"), Prop::Text, "typed meanwhile");
    ClickOn(M("按钮4"));  // copy: a button that stays usable
    copied = GetClipboardText();
  });
  ClickOn(M("按钮1"));
  SetHttpTimeLimitsForTesting(HttpTimeLimits{});
  EXPECT_TRUE(busyMeanwhile);
  EXPECT_EQ(copied, "typed meanwhile");
  EXPECT_EQ(TextOf(M("编辑框2")), "");  // the failure's empty result replaces it
  ASSERT_TRUE(IsFormLoaded(kMessageBox));
  EXPECT_NE(TextOf(B("信息内容")).find(Local("迟迟没有回应")), std::string::npos);
  EXPECT_FALSE(DisabledOf(M("按钮1")));
  DestroyForm(kMessageBox);
}

TEST_F(TranslateCommand, LineBreaksAndTabsAreNotEmpty) {
  HttpServer server(Answer::Page(ResultPage("ok")));
  Use(server);
  LoadMainWindowAndWait();
  SetProp(M("编辑框1"), Prop::Text, "\r\n\t\r\n");
  ClickOn(M("按钮1"));
  ASSERT_EQ(server.RequestCount(), 1u);
  EXPECT_EQ(BodyOf(server.Requests()[0]), std::string(kPrefix) + "%0D%0A%09%0D%0A");
  EXPECT_FALSE(IsFormLoaded(kMessageBox));
}

TEST_F(TranslateCommand, ImportDuringATranslationReplacesTheDisabledSource) {
  HttpServer server(Answer::Trickle(ResultPage("done"), 32, 40));
  Use(server);
  LoadMainWindowAndWait();
  char path[] = "/tmp/kestara-import-XXXXXX";
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(write(fd, "imported", 8), 8);
  close(fd);
  Later(200, [&path] {
    AnswerNextFileDialog(path);
    ClickOn(M("按钮5"));
  });
  ClickOn(M("按钮1"));
  EXPECT_EQ(TextOf(M("编辑框1")), "imported");
  EXPECT_EQ(TextOf(M("编辑框2")), "done");
  unlink(path);
}

}  // namespace
}  // namespace kestara::testing
