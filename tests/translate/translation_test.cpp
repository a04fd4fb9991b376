/*
 * Tests Translate, which reads the direction and source text from the main window through the
 * recording toolkit, posts a form to a local test HTTP server, and puts the text it cuts from the
 * answer page into the result box before hiding the busy label and picture. The fixture resets the
 * toolkit and seeds stale control values before every case, so each test sees only what Translate
 * writes. Tests cover the exact request bytes, the form body for each direction and source text,
 * which text is cut from answer pages, the failure outcomes, and the fatal exit on an unknown
 * direction. ExtractBetween is also checked directly with its own cases.
 */
#include "translate/translation.h"

#include <gtest/gtest.h>

#include <ostream>

#include "tests/support/http_server.h"
#include "tests/support/recording_toolkit.h"
#include "toolkit/forms/main_window.h"
#include "translate/code_page.h"

namespace kestara {
namespace {

using test::Answer;
using test::HttpServer;
using test::RecordingToolkit;

// The two markers around the output text area of ResultPage; pages holding only one of them, or
// holding them in the wrong order, must give an empty result.
constexpr char kStart[] = "wrap=\"SOFT\" name=\"o\">";
constexpr char kEnd[] = "</textarea></p>";
// Fixed part of every form body before "&type=", so each test compares a body as this prefix plus
// direction and text.
constexpr char kPrefix[] = "ue=UTF-8&keyfrom=fanyi.web&o=&action=%E7%BF%BB%E8%AF%91";

Control Main(const char* name) { return Control{kMainWindow, name}; }

// A page shaped like the service's answer, in UTF-8.
std::string ResultPage(const std::string& utf8Result) {
  // The input text area named "i" comes first, so only the marker ending in name="o" may match.
  // The paragraph after the form holds bare percent signs outside the markers.
  return "<html><head><meta charset=\"utf-8\"></head><body><form><p>"
         "<textarea id=\"inputText\" wrap=\"SOFT\" name=\"i\">hello</textarea></p><p>"
         "<textarea id=\"outputText\" class=\"text\" rows=\"5\" wrap=\"SOFT\" name=\"o\">" +
         utf8Result + "</textarea></p></form><p>50% 100%</p></body></html>\n";
}

// Loops inside single tests call SetUp again for each case, so every case starts from the same
// seeded controls.
class TranslateTest : public ::testing::Test {
 protected:
  // The result box starts as "old result" and both busy controls start visible, so a test can tell
  // that Translate overwrote or hid them. ExpectBusyHiddenLast expects exactly three writes, so
  // these seeded values are not among Writes().
  void SetUp() override {
    toolkit().Reset();
    toolkit().Set(Main(main_window::kDirectionBox), Prop::CurrentSelection, Value(0));
    toolkit().Set(Main(main_window::kResultBox), Prop::Text, Value(std::string("old result")));
    toolkit().Set(Main(main_window::kBusyLabel), Prop::Visible, Value(true));
    toolkit().Set(Main(main_window::kBusyPicture), Prop::Visible, Value(true));
  }
  static RecordingToolkit& toolkit() { return RecordingToolkit::Instance(); }
  // Direction selections map to 0 AUTO, 1 EN2ZH_CN and 2 ZH_CN2EN in the bodies below; any other
  // value is fatal.
  void SetSource(int selection, const std::string& local) {
    toolkit().Set(Main(main_window::kDirectionBox), Prop::CurrentSelection, Value(selection));
    toolkit().Set(Main(main_window::kSourceBox), Prop::Text, Value(local));
  }
  std::string Result() const { return toolkit().Get(Main(main_window::kResultBox), Prop::Text).Text(); }
  // The result text must be written first and the busy controls hidden after it, in exactly three
  // writes.
  void ExpectBusyHiddenLast() const {
    const auto& writes = toolkit().Writes();
    ASSERT_EQ(writes.size(), 3u);
    EXPECT_EQ(writes[0].control.name, main_window::kResultBox);
    EXPECT_EQ(writes[0].property, Prop::Text);
    EXPECT_EQ(writes[1].control.name, main_window::kBusyLabel);
    EXPECT_EQ(writes[2].control.name, main_window::kBusyPicture);
    for (int k : {1, 2}) {
      EXPECT_EQ(writes[k].property, Prop::Visible);
      EXPECT_FALSE(writes[k].value.Flag());
    }
  }
};

TEST_F(TranslateTest, RequestForHelloWorldIsExact) {
  HttpServer server(Answer::Page(ResultPage("你好世界")));
  SetSource(0, "hello world");
  const std::string url = server.Url("/translate");
  Translate(url);
  ASSERT_EQ(server.RequestCount(), 1u);
  // The space in "hello world" is not in the escape set, so it goes into the body as it is.
  const std::string body = std::string(kPrefix) + "&type=AUTO&i=hello world";
  const std::string expected =
      "POST /translate HTTP/1.1\r\n"
      "Host: 127.0.0.1:" +
      std::to_string(server.port()) +
      "\r\n"
      "User-Agent: Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.0)\r\n"
      "Referer: " +
      url +
      "\r\n"
      "Accept: image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, application/x-shockwave-flash, "
      "application/vnd.ms-excel, application/vnd.ms-powerpoint, application/msword, */*\r\n"
      "Accept-Language: zh-cn\r\n"
      "Content-Type: application/x-www-form-urlencoded\r\n"
      "Content-Length: " +
      std::to_string(body.size()) + "\r\n\r\n" + body;
  EXPECT_EQ(server.Requests()[0], expected);
  // The answer page is UTF-8, and the result box gets it as local text.
  EXPECT_EQ(Result(), Local("你好世界"));
  ExpectBusyHiddenLast();
}

// The source is trimmed of blanks at both ends, including the full-width space A1 A1, before it is
// encoded. So "  a&b  " becomes "a%26b", and "a\x80 " loses only its space.
TEST_F(TranslateTest, BodyCarriesDirectionAndTrimmedEncodedText) {
  struct Case {
    const char* label;
    int selection;
    std::string source;
    std::string tail;
  } cases[] = {
      {"spaces_and_ampersand", 2, "  a&b  ", "&type=ZH_CN2EN&i=a%26b"},
      {"two_lines", 0, "a\r\nb", "&type=AUTO&i=a%0D%0Ab"},
      {"full_width_spaces", 1, "\xA1\xA1\xD6\xD0\xA1\xA1", "&type=EN2ZH_CN&i=%E4%B8%AD"},
      {"empty_text", 0, "", "&type=AUTO&i="},
      {"only_spaces", 0, "   ", "&type=AUTO&i="},
      {"tab_kept", 0, "\ta", "&type=AUTO&i=%09a"},
      // The euro sign is one byte: it neither swallows the comma after it
      // nor is trimmed away at the end.
      {"euro", 0, "5\x80\xA3\xAC\xBC\xDB\xB8\xF1", "&type=AUTO&i=5%E2%82%AC%EF%BC%8C%E4%BB%B7%E6%A0%BC"},
      {"trailing_euro_kept", 0, "a\x80 ", "&type=AUTO&i=a%E2%82%AC"},
  };
  for (const Case& c : cases) {
    SetUp();
    HttpServer server(Answer::Page(ResultPage("x")));
    SetSource(c.selection, c.source);
    Translate(server.Url("/translate"));
    ASSERT_EQ(server.RequestCount(), 1u) << c.label;
    const std::string raw = server.Requests()[0];
    // The body is everything after the first blank line that ends the headers.
    const std::string body = raw.substr(raw.find("\r\n\r\n") + 4);
    EXPECT_EQ(body, kPrefix + c.tail) << c.label;
    // Content-Length counts the encoded body in bytes; for "\ta" the body tail "&type=AUTO&i=%09a"
    // holds three bytes for the tab.
    EXPECT_NE(raw.find("Content-Length: " + std::to_string(body.size()) + "\r\n"), std::string::npos);
  }
}

// The text comes from between the last start marker and the last end marker. For example, two
// concatenated pages give "second", and a result holding its own end marker comes out with that
// marker removed. Escapes inside the text are decoded, the euro sign becomes the byte 0x80, and a
// character local text lacks becomes '?'.
TEST_F(TranslateTest, ResultPages) {
  struct Case {
    const char* label;
    std::string page;
    std::string expected;  // local text
  } cases[] = {
      {"chinese", ResultPage("你好，世界"), Local("你好，世界")},
      {"escaped_in_page", ResultPage("%E4%BD%A0%E5%A5%BD a%2Bb"), Local("你好") + " a+b"},
      {"two_text_areas", ResultPage("first") + ResultPage("second"), "second"},
      {"inner_end_marker_removed", ResultPage("a</textarea></p>b"), "ab"},
      {"empty_text_area", ResultPage(""), ""},
      {"no_markers", "<html>nothing</html>", ""},
      {"only_start_marker", std::string("<html><textarea ") + kStart + "text", ""},
      {"only_end_marker", std::string("text") + kEnd, ""},
      {"euro_and_missing_character", ResultPage("€ก"), "\x80?"},
      {"euro_before_the_end_marker", ResultPage("5€"), "5\x80"},
  };
  for (const Case& c : cases) {
    SetUp();
    HttpServer server(Answer::Page(c.page));
    SetSource(0, "hello");
    Translate(server.Url("/translate"));
    EXPECT_EQ(Result(), c.expected) << c.label;
    ExpectBusyHiddenLast();
  }
}

// With filler on both sides the page is about 20 MB. The pump counter must reach 10 * 1024 * 1024
// / 512 = 20480, so the toolkit is pumped while the page is being read.
TEST_F(TranslateTest, TenMegabytePage) {
  std::string filler;
  while (filler.size() < 10 * 1024 * 1024) filler += "<div>汉字 text %41 filler</div>\n";
  HttpServer server(Answer::Page(filler + ResultPage("结果") + filler));
  SetSource(0, "hello");
  Translate(server.Url("/translate"));
  EXPECT_EQ(Result(), Local("结果"));
  EXPECT_GE(toolkit().pumps, 10 * 1024 * 1024 / 512);
}

// Nothing listens on UnusedPort, so the exchange fails, and the stale "old result" must still be
// replaced by an empty text.
TEST_F(TranslateTest, UnreachableServiceEmptiesResultAndHidesBusyControls) {
  SetSource(0, "hello");
  Translate("http://127.0.0.1:" + std::to_string(HttpServer::UnusedPort()) + "/translate");
  EXPECT_EQ(Result(), "");
  EXPECT_FALSE(toolkit().Get(Main(main_window::kBusyLabel), Prop::Visible).Flag());
  EXPECT_FALSE(toolkit().Get(Main(main_window::kBusyPicture), Prop::Visible).Flag());
  ExpectBusyHiddenLast();
}

TEST_F(TranslateTest, ErrorPageWithoutMarkersGivesEmptyResult) {
  HttpServer server(Answer::Page("<h1>500</h1>", 500));
  SetSource(0, "hello");
  Translate(server.Url("/translate"));
  EXPECT_EQ(Result(), "");
  ExpectBusyHiddenLast();
}

// Printing names instead of enum values makes a mismatch readable in the failure message; "?"
// covers a value outside the four.
const char* Name(TranslateFailure failure) {
  switch (failure) {
    case TranslateFailure::kNone: return "none";
    case TranslateFailure::kNoConnection: return "no connection";
    case TranslateFailure::kErrorStatus: return "error status";
    case TranslateFailure::kNoTranslation: return "no translation";
  }
  return "?";
}

// Each cause the exchange can tell apart; a failure never leaves text in
// the result box, and the busy notice goes all the same.
TEST_F(TranslateTest, TellsWhyNoTranslationCame) {
  // An error status empties the result even when the page holds a complete result area. A page cut
  // off partway counts as no connection, although status 200 was already read. Text that is not
  // HTTP reports status 0.
  struct Case {
    const char* label;
    Answer answer;
    TranslateFailure failure;
    int status;
    std::string result;
  } cases[] = {
    {"translation", Answer::Page(ResultPage("ok")), TranslateFailure::kNone, 200, "ok"},
    {"empty_result_area", Answer::Page(ResultPage("")), TranslateFailure::kNone, 200, ""},
    {"error_status_with_result_area", Answer::Page(ResultPage("old"), 503), TranslateFailure::kErrorStatus, 503, ""},
    {"no_markers", Answer::Page("<html>changed</html>"), TranslateFailure::kNoTranslation, 200, ""},
    {"only_start_marker", Answer::Page(std::string(kStart) + "text"), TranslateFailure::kNoTranslation, 200, ""},
    {"end_before_start", Answer::Page(std::string(kEnd) + "..." + kStart + "x"), TranslateFailure::kNoTranslation, 200,
     ""},
#if !defined(_WIN32)  // WinINet reads an answer without a status line as an HTTP/0.9 page
    {"not_http", Answer::Raw("garbage\r\n\r\n"), TranslateFailure::kNoTranslation, 0, ""},
#endif
    {"cut_off", Answer::CutOff(ResultPage("partial"), 100000), TranslateFailure::kNoConnection, 200, ""},
  };
  for (const Case& c : cases) {
    SetUp();
    HttpServer server(c.answer);
    SetSource(0, "hello");
    const TranslateOutcome outcome = Translate(server.Url("/translate"));
    EXPECT_STREQ(Name(outcome.failure), Name(c.failure)) << c.label;
    EXPECT_EQ(outcome.status, c.status) << c.label;
    EXPECT_EQ(Result(), c.result) << c.label;
    ExpectBusyHiddenLast();
  }
  // A refused connection is also reported as no connection.
  SetUp();
  SetSource(0, "hello");
  const TranslateOutcome refused =
      Translate("http://127.0.0.1:" + std::to_string(HttpServer::UnusedPort()) + "/translate");
  EXPECT_STREQ(Name(refused.failure), "no connection");
}

// Exit code -1 as the parent sees it: POSIX keeps its low eight bits.
#if defined(_WIN32)
constexpr int kExitCodeMinusOne = -1;
#else
// exit(-1) reaches a POSIX parent as its low eight bits, which is 255.
constexpr int kExitCodeMinusOne = 255;
#endif

// A direction outside the three known ones ends the program with fatal
// error 9 before any request is made.
TEST_F(TranslateTest, UnknownDirectionIsFatalBeforeAnyRequest) {
  // The "threadsafe" death test style runs the child by re-executing the test binary rather than
  // by forking the current process as it stands.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // All three selections lie outside 0 to 2.
  for (int selection : {-1, 3, -5}) {
    EXPECT_EXIT(
        {
          SetUp();
          HttpServer server(Answer::Page(ResultPage("x")));
          SetSource(selection, "hello");
          toolkit().onFatal = [&] {
            // The text appended to the fatal message records the request count and write count at
            // the moment of the fatal error. The expected "requests=0 writes=0" proves the
            // direction is checked before any request is sent or any control is written.
            return " requests=" + std::to_string(server.RequestCount()) +
                   " writes=" + std::to_string(toolkit().Writes().size());
          };
          Translate(server.Url("/translate"));
        },
        ::testing::ExitedWithCode(kExitCodeMinusOne), "fatal error 9 requests=0 writes=0")
        << selection;
  }
}

// The field keep says whether the two markers stay in the extracted text.
struct ExtractCase {
  const char* label;
  std::string text, start, end;
  bool keep;
  std::string expected;
};

// Named by its label in test listings.
void PrintTo(const ExtractCase& c, std::ostream* os) { *os << c.label; }

class ExtractTest : public ::testing::TestWithParam<ExtractCase> {};

TEST_P(ExtractTest, CutsBetweenLastMarkers) {
  const ExtractCase& c = GetParam();
  EXPECT_EQ(ExtractBetween(c.text, c.start, c.end, c.keep), c.expected);
}

// In markers_inside_removed, the last "<s>" is at index 4 and the last "<e>" ends the text. That
// gives "b<e>c", and removing the inner marker leaves "bc". In marker_on_second_byte, 0x81 is a
// lead byte, so the "a" after it belongs to that character.
INSTANTIATE_TEST_SUITE_P(
    Translation, ExtractTest,
    ::testing::Values(ExtractCase{"simple", "xx<s>abc<e>yy", "<s>", "<e>", false, "abc"},
                      ExtractCase{"keep_markers", "xx<s>abc<e>yy", "<s>", "<e>", true, "<s>abc<e>"},
                      ExtractCase{"last_of_each", "<s>1<e><s>2<e>", "<s>", "<e>", false, "2"},
                      ExtractCase{"markers_inside_removed", "<s>a<s>b<e>c<e>", "<s>", "<e>", false, "bc"},
                      ExtractCase{"end_before_start", "<e>...............<s>abc", "<s>", "<e>", false, ""},
                      ExtractCase{"no_start", "abc<e>", "<s>", "<e>", false, ""},
                      ExtractCase{"empty_text", "", "<s>", "<e>", false, ""},
                      ExtractCase{"empty_markers", "abc", "", "", false, ""},
                      // No end marker, start at 1: the length still counts the end marker's.
                      ExtractCase{"no_end_start_early", std::string(kStart) + "xyz", kStart, kEnd, false,
                                  std::string(kStart).substr(0, 13)},
                      ExtractCase{"no_end_start_late", std::string(20, '.') + kStart + "xyz", kStart, kEnd, false, ""},
                      // The last "a>" is the second byte of a pair plus ">" and is no match,
                      // neither for the search nor for the removal.
                      ExtractCase{"marker_on_second_byte",
                                  "a>X\x81"
                                  "a>Y</e>",
                                  "a>", "</e>", false,
                                  "X\x81"
                                  "a>Y"},
                      ExtractCase{"length_past_end", "<e><s>", "<s>", "<e>", true, ""}),
    [](const auto& p) { return std::string(p.param.label); });

}  // namespace
}  // namespace kestara
