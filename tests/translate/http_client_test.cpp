/*
 * Tests the HTTP client against a local HttpServer that plays a scripted Answer and records each
 * raw request it receives. The tests cover URL splitting, header completion, the exact bytes of
 * each request, how responses end, the outcome reported for each kind of answer, and the time
 * limits. Most tests call HttpRequest or HttpExchange on the server's URL, split the recorded
 * request with Parse, and compare its request line, header lines and body. The fixture resets the
 * RecordingToolkit singleton before each test, and loops that use several servers reset it again
 * for each case, so pump counts and LongestUnserved belong to that case alone. SilenceLimit
 * shortens the silence limit for one scope.
 */
#include "translate/http_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "tests/support/http_server.h"
#include "tests/support/recording_toolkit.h"
#include "tests/support/test_process.h"

namespace kestara {
namespace {

using test::Answer;
using test::HttpServer;
using test::RecordingToolkit;
using test::SetEnv;
using test::UnsetEnv;

// The default Accept line, CRLF included, that the client adds when the caller's text has no
// "accept" anywhere in it.
constexpr char kAccept[] =
    "Accept: image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, "
    "application/x-shockwave-flash, application/vnd.ms-excel, "
    "application/vnd.ms-powerpoint, application/msword, */*\r\n";
// Sent in every request right after the Host line, before any caller headers.
constexpr char kUserAgentLine[] = "User-Agent: Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.0)\r\n";

// One URL with the host, port and path that UrlHost, UrlPort and UrlPath must give for it.
struct UrlCase {
  const char* url;
  const char* host;
  int port;
  const char* path;
};

TEST(HttpUrl, SplitsHostPortAndPath) {
  // The cases show these rules. The host is lowercased and a missing port gives 80. The port is
  // read from its leading digits only, so "8080.9" gives 8080, "x1" or an empty port gives 0, and
  // overflow clamps to INT_MAX. An empty path becomes "/" and a fragment stays in the path. With
  // "ftp" the text before the colon is taken as the host and "//h/x" as the path, so the port is
  // 0.
  const UrlCase cases[] = {
      {"http://Host:8080/a/b?x=1", "host", 8080, "/a/b?x=1"},
      {"HTTP://Host/x", "host", 80, "/x"},
      {"http://Host", "host", 80, "/"},
      {"Host:81/x", "host", 81, "/x"},
      {"http://Host:/x", "host", 0, "/x"},
      {"http://h:8080.9/x", "h", 8080, "/x"},
      {"http://h:x1/", "h", 0, "/"},
      {"http://h:99999999999999/", "h", INT_MAX, "/"},
      {"http://h/p#frag", "h", 80, "/p#frag"},
      {"ftp://h/x", "ftp", 0, "//h/x"},  // not a recognised scheme: host runs to the first "/"
      {"", "", 80, "/"},
      {"http://", "", 80, "/"},
  };
  // Each check streams the URL, so a failure names its case.
  for (const UrlCase& c : cases) {
    EXPECT_EQ(UrlHost(c.url), c.host) << c.url;
    EXPECT_EQ(UrlPort(c.url), c.port) << c.url;
    EXPECT_EQ(UrlPath(c.url), c.path) << c.url;
  }
}

// The expected strings show the caller's text kept first. Then come Accept, Referer and
// Accept-Language: zh-cn, each added only if its name is not already in the text, matched as a
// case-insensitive substring. Content-Type and Content-Length follow only for a non-GET request
// with a non-empty body.
TEST(HttpHeaders, CompletesCallerText) {
  const std::string url = "http://h/translate";
  // 57 bytes, so the expected Content-Length line reads 57.
  const std::string body(57, 'b');
  struct Case {
    const char* label;
    std::string headers;
    bool isGet;
    std::string body;
    std::string expected;
  } cases[] = {
      {"translation", "Referer: " + url + "\r\n", false, body,
       "Referer: " + url + "\r\n" + kAccept + "Accept-Language: zh-cn\r\n" +
           "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 57\r\n"},
      {"empty_get", "", true, "", std::string(kAccept) + "Referer: " + url + "\r\nAccept-Language: zh-cn\r\n"},
      {"accept_given_lower_case", "accept: text/html\r\n", true, "",
       "accept: text/html\r\nReferer: " + url + "\r\nAccept-Language: zh-cn\r\n"},
      // The name is searched anywhere in the text, as a substring.
      {"accept_inside_other_name", "X-Accept: 1\r\n", true, "",
       "X-Accept: 1\r\nReferer: " + url + "\r\nAccept-Language: zh-cn\r\n"},
      {"language_given", "Accept-Language: en\r\n", true, "",
       "Accept-Language: en\r\n" + std::string(kAccept) + "Referer: " + url + "\r\n"},
      {"get_never_has_body_lines", "", true, "abc",
       std::string(kAccept) + "Referer: " + url + "\r\nAccept-Language: zh-cn\r\n"},
      {"empty_post_has_no_body_lines", "", false, "",
       std::string(kAccept) + "Referer: " + url + "\r\nAccept-Language: zh-cn\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(CompleteHeaderText(url, c.headers, c.isGet, c.body), c.expected) << c.label;
}

// Head and body of a recorded request.
struct Parsed {
  std::string requestLine;
  // Header lines in order, each without its CRLF; the blank line that ends the head is not among
  // them.
  std::vector<std::string> lines;
  std::string body;
};

// Traced on "GET / HTTP/1.1\r\nHost: h\r\n\r\nb": the blank line is found at 23, head is the first
// 25 bytes, body is "b", requestLine is "GET / HTTP/1.1", and lines holds only "Host: h".
Parsed Parse(const std::string& raw) {
  Parsed p;
  size_t end = raw.find("\r\n\r\n");
  // A request with no blank line gives an empty Parsed, so the comparisons fail instead of reading
  // past the text.
  if (end == std::string::npos) return p;
  // Keeping the CRLF of the last header means every find in the loop below succeeds, and the loop
  // ends exactly at head.size().
  std::string head = raw.substr(0, end + 2);
  p.body = raw.substr(end + 4);
  size_t at = head.find("\r\n");
  p.requestLine = head.substr(0, at);
  for (at += 2; at < head.size();) {
    size_t next = head.find("\r\n", at);
    p.lines.push_back(head.substr(at, next - at));
    at = next + 2;
  }
  return p;
}

class HttpExchange : public ::testing::Test {
 protected:
  void SetUp() override { RecordingToolkit::Instance().Reset(); }
  // The number of pumps recorded since the last Reset.
  int Pumps() const { return RecordingToolkit::Instance().pumps; }
};

// The whole request is compared byte for byte. The request line names only the path, and the
// caller's Referer sits between User-Agent and the added Accept. The body "ue=UTF-8&i=a%26b" goes
// out unchanged, and its 16 bytes give "Content-Length: 16".
TEST_F(HttpExchange, TranslationRequestHasExactlyTheseLines) {
  HttpServer server(Answer::Page("done"));
  const std::string url = server.Url("/translate");
  const std::string body = "ue=UTF-8&i=a%26b";
  EXPECT_EQ(HttpRequest(url, "POST", std::nullopt, "Referer: " + url + "\r\n", body), "done");
  ASSERT_EQ(server.RequestCount(), 1u);
  const std::string expected =
      "POST /translate HTTP/1.1\r\n"
      "Host: 127.0.0.1:" +
      std::to_string(server.port()) + "\r\n" + kUserAgentLine + "Referer: " + url + "\r\n" + kAccept +
      "Accept-Language: zh-cn\r\n"
      "Content-Type: application/x-www-form-urlencoded\r\n"
      "Content-Length: 16\r\n\r\n" +
      body;
  EXPECT_EQ(server.Requests()[0], expected);
}

// The method is compared case-insensitively with POST and sent as the caller spelled it. Any other
// method, including PUT, empty and POSTX, goes out as GET with the body dropped and no Content-
// lines.
TEST_F(HttpExchange, MethodRule) {
  struct Case {
    const char* method;
    const char* requestLine;
    const char* body;
  } cases[] = {
      {"POST", "POST /m HTTP/1.1", "data"}, {"post", "post /m HTTP/1.1", "data"}, {"Post", "Post /m HTTP/1.1", "data"},
      {"PUT", "GET /m HTTP/1.1", ""},       {"", "GET /m HTTP/1.1", ""},          {"POSTX", "GET /m HTTP/1.1", ""},
  };
  for (const Case& c : cases) {
    HttpServer server(Answer::Page("ok"));
    EXPECT_EQ(HttpRequest(server.Url("/m"), c.method, std::nullopt, "", "data"), "ok") << c.method;
    ASSERT_EQ(server.RequestCount(), 1u) << c.method;
    Parsed p = Parse(server.Requests()[0]);
    EXPECT_EQ(p.requestLine, c.requestLine);
    EXPECT_EQ(p.body, c.body) << c.method;
    bool hasContentLine = false;
    // rfind(prefix, 0) == 0 is a starts-with test.
    for (const std::string& line : p.lines) hasContentLine |= line.rfind("Content-", 0) == 0;
    // A non-empty expected body means the request must carry Content- lines.
    EXPECT_EQ(hasContentLine, *c.body != '\0') << c.method;
  }
}

// An empty POST carries no Content-Type or Content-Length line, and the transport adds no line of
// its own beyond the five listed.
TEST_F(HttpExchange, EmptyPostCarriesNoBodyLinesAndCurlAddsNothing) {
  HttpServer server(Answer::Page("ok"));
  EXPECT_EQ(HttpRequest(server.Url("/e"), "POST"), "ok");
  ASSERT_EQ(server.RequestCount(), 1u);
  Parsed p = Parse(server.Requests()[0]);
#if defined(_WIN32)
  std::erase(p.lines, "Content-Length: 0");  // WinINet's own line on every POST
#endif
  EXPECT_EQ(p.requestLine, "POST /e HTTP/1.1");
  // sizeof kAccept counts the terminating NUL, so sizeof - 3 drops the NUL and the trailing CRLF,
  // giving the line as Parse splits it.
  const std::vector<std::string> expected = {"Host: 127.0.0.1:" + std::to_string(server.port()),
                                             "User-Agent: Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.0)",
                                             std::string(kAccept, sizeof kAccept - 3), "Referer: " + server.Url("/e"),
                                             "Accept-Language: zh-cn"};
  EXPECT_EQ(p.lines, expected);
  EXPECT_EQ(p.body, "");
}

// An empty method sends GET. Because Accept is matched as a substring, the caller's X-Accept line
// keeps out both the default Accept and any Accept the transport would add.
TEST_F(HttpExchange, CallerAcceptReplacesDefaultAndCurlsOwn) {
  HttpServer server(Answer::Page("ok"));
  HttpRequest(server.Url("/a"), "", std::nullopt, "X-Accept: 1\r\n");
  ASSERT_EQ(server.RequestCount(), 1u);
  for (const std::string& line : Parse(server.Requests()[0]).lines) {
    EXPECT_NE(line.rfind("Accept:", 0), 0u) << line;  // neither ours nor curl's "*/*"
    EXPECT_NE(line.rfind("Expect:", 0), 0u) << line;
  }
}

// A 2 MiB body arrives whole in one request, with no Expect line before it.
TEST_F(HttpExchange, LargeBodyGoesOutWithoutExpect) {
  HttpServer server(Answer::Page("ok"));
  const std::string body(2 * 1024 * 1024, 'x');
  EXPECT_EQ(HttpRequest(server.Url("/big"), "POST", std::nullopt, "", body), "ok");
  ASSERT_EQ(server.RequestCount(), 1u);
  Parsed p = Parse(server.Requests()[0]);
  EXPECT_EQ(p.body.size(), body.size());
  for (const std::string& line : p.lines) EXPECT_NE(line.rfind("Expect", 0), 0u);
}

// minPumps is a lower bound on pumps during the read. For long_body it is one per 512-byte piece,
// rounded up: the loop stops at 5002 bytes, so at least 10. The cases also show that text ends at
// the first NUL byte, that an error status still returns its body, and that the bytes before an
// early close are kept.
TEST_F(HttpExchange, ResponsesOfEveryShape) {
  std::string long_body;
  for (int k = 0; long_body.size() < 5000; ++k) long_body += "line " + std::to_string(k) + "\n";
  struct Case {
    const char* label;
    Answer answer;
    std::string expected;
    int minPumps;
  } cases[] = {
    {"longer_than_a_piece", Answer::Page(long_body), long_body, static_cast<int>((long_body.size() + 511) / 512)},
    {"chunked", Answer::Chunked({"abc", std::string(700, 'd'), "e"}), "abc" + std::string(700, 'd') + "e", 2},
    {"slow_small_pieces", Answer::Trickle("0123456789abcdefghij", 2, 30), "0123456789abcdefghij", 10},
    {"zero_byte_ends_it", Answer::Page(std::string("abc\0def", 7)), "abc", 1},
    {"error_status_body", Answer::Page("not here", 404), "not here", 1},
    {"closed_mid_body", Answer::CutOff(std::string(1300, 'p'), 5000), std::string(1300, 'p'), 3},
    {"empty_body", Answer::Page(""), "", 0},
    {"no_response_at_all", Answer::Raw(""), "", 0},
#if !defined(_WIN32)  // WinINet reads an answer without a status line as an HTTP/0.9 page
    {"garbage_response", Answer::Raw("not http\r\n\r\n"), "", 0},
#endif
  };
  // The fixture's SetUp runs once for all cases, so the pump count is reset here for each one.
  for (Case& c : cases) {
    RecordingToolkit::Instance().Reset();
    HttpServer server(c.answer);
    EXPECT_EQ(HttpRequest(server.Url("/r"), "GET"), c.expected) << c.label;
    EXPECT_GE(Pumps(), c.minPumps) << c.label;
  }
}

TEST_F(HttpExchange, TheWindowsAreServedWhileWaitingForData) {
  // A second of silence before the body: the window thread waits serving
  // the windows, never blocked outside that wait.
  Answer answer;
  answer.steps.push_back({"HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\n", 1000});
  answer.steps.push_back({"hi", 0});
  HttpServer server(answer);
  EXPECT_EQ(HttpRequest(server.Url("/")), "hi");
  // A gap under 250 ms means the window was served at least every quarter second through the
  // one-second pause.
  EXPECT_LT(RecordingToolkit::Instance().LongestUnserved(), std::chrono::milliseconds(250));
}

TEST_F(HttpExchange, RawHeadersWhenAsked) {
  HttpServer server(Answer::Page("body", 404, "X-One: 1\r\n"));
  std::string raw = "old";
  // Passing &raw asks for the response head; the earlier "old" text is replaced, not appended to.
  EXPECT_EQ(HttpRequest(server.Url("/"), "GET", std::nullopt, "", "", &raw), "body");
  // The head runs through its closing blank line; Connection and Content-Length come from the test
  // server, after the extra header.
  EXPECT_EQ(raw, "HTTP/1.1 404 Not Found\r\nX-One: 1\r\nConnection: close\r\nContent-Length: 4\r\n\r\n");

  // A block beyond 1024 bytes comes back whole.
  const std::string big = "X-Big: " + std::string(3000, 'b') + "\r\n";
  HttpServer bigServer(Answer::Page("b", 200, big));
  EXPECT_EQ(HttpRequest(bigServer.Url("/"), "GET", std::nullopt, "", "", &raw), "b");
  EXPECT_EQ(raw.rfind("HTTP/1.1 200 OK\r\n", 0), 0u);
  EXPECT_NE(raw.find(big), std::string::npos);

  // No answer: the text is emptied.
  raw = "old";
  EXPECT_EQ(HttpRequest("http://127.0.0.1:" + std::to_string(HttpServer::UnusedPort()) + "/", "GET", std::nullopt, "",
                        "", &raw),
            "");
  EXPECT_EQ(raw, "");
}

// With no proxy argument, proxy variables pointing at a dead port are ignored and the request
// reaches the server. They are unset right after the call, so later tests do not see them.
TEST_F(HttpExchange, DirectAccessIgnoresProxyEnvironment) {
  HttpServer server(Answer::Page("direct"));
  const std::string nowhere = "http://127.0.0.1:" + std::to_string(HttpServer::UnusedPort());
  for (const char* name : {"http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY"}) SetEnv(name, nowhere.c_str());
  const std::string got = HttpRequest(server.Url("/d"));
  for (const char* name : {"http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY"}) UnsetEnv(name);
  EXPECT_EQ(got, "direct");
  EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(HttpExchange, ProxyAccessGoesThroughTheProxy) {
  HttpServer proxy(Answer::Page("via proxy"));
  const std::string proxyAddress = "127.0.0.1:" + std::to_string(proxy.port());
  SetEnv("no_proxy", "*");  // must not turn the given proxy off
  // The .invalid domain never resolves, so only the proxy can answer.
  const std::string got = HttpRequest("http://example.invalid:8081/p?q=1", "GET", proxyAddress);
  UnsetEnv("no_proxy");
  EXPECT_EQ(got, "via proxy");
  ASSERT_EQ(proxy.RequestCount(), 1u);
  Parsed p = Parse(proxy.Requests()[0]);
  // Through a proxy, the request line carries the absolute URL, and no Proxy-Connection line is
  // sent.
  EXPECT_EQ(p.requestLine, "GET http://example.invalid:8081/p?q=1 HTTP/1.1");
  for (const std::string& line : p.lines) EXPECT_NE(line.rfind("Proxy-Connection", 0), 0u);

  // The default port is not named in the request line (WinINet names it).
  EXPECT_EQ(HttpRequest("http://Example.invalid/t", "GET", proxyAddress), "via proxy");
  ASSERT_EQ(proxy.RequestCount(), 2u);
  p = Parse(proxy.Requests()[1]);
#if defined(_WIN32)
  EXPECT_EQ(p.requestLine, "GET http://example.invalid:80/t HTTP/1.1");
#else
  EXPECT_EQ(p.requestLine, "GET http://example.invalid/t HTTP/1.1");
#endif
  // The Host line comes first, lowercased, and without the default port.
  EXPECT_EQ(p.lines[0], "Host: example.invalid");

  // A supplied but empty proxy names none: no request is made.
  HttpServer server(Answer::Page("direct"));
  EXPECT_EQ(HttpRequest(server.Url("/"), "GET", std::string()), "");
  EXPECT_EQ(server.RequestCount(), 0u);
}

// The scheme is optional and matched in any case, and a URL without a path is sent as "/".
TEST_F(HttpExchange, UrlWithoutSchemeAndOddPaths) {
  HttpServer server(Answer::Page("ok"));
  const std::string port = std::to_string(server.port());
  EXPECT_EQ(HttpRequest("127.0.0.1:" + port + "/plain"), "ok");
  EXPECT_EQ(HttpRequest("127.0.0.1:" + port), "ok");
  EXPECT_EQ(HttpRequest("HTTP://127.0.0.1:" + port + "/a b\xD6\xD0"), "ok");
  ASSERT_EQ(server.RequestCount(), 3u);
  EXPECT_EQ(Parse(server.Requests()[0]).requestLine, "GET /plain HTTP/1.1");
  EXPECT_EQ(Parse(server.Requests()[1]).requestLine, "GET / HTTP/1.1");
  // The space and each byte of the GBK pair are percent-encoded one byte at a time.
  EXPECT_EQ(Parse(server.Requests()[2]).requestLine, "GET /a%20b%D6%D0 HTTP/1.1");
}

// Every URL here is refused before or at connecting: a closed port, a port out of range, an empty
// host, an empty URL, a space in the host, a user part, or CRLF in the path. A zero request count
// afterwards shows that nothing reached the server.
TEST_F(HttpExchange, RequestsThatCannotBeMadeGiveEmptyText) {
  HttpServer server(Answer::Page("ok"));
  const std::string port = std::to_string(server.port());
  const std::string cases[] = {
      "http://127.0.0.1:" + std::to_string(HttpServer::UnusedPort()) + "/",  // nobody listens
      "http://127.0.0.1:99999/",                                             // no such port
      "http://",
      "",
      "http://bad host:" + port + "/",
      "http://user@127.0.0.1:" + port + "/",
      "http://127.0.0.1:" + port + "/x\r\nX-Injected: 1",
  };
  for (const std::string& url : cases) EXPECT_EQ(HttpRequest(url, "POST", std::nullopt, "", "b"), "") << url;
  // The length argument keeps the embedded NUL that a plain literal would cut off; header text
  // with a NUL gives no request.
  EXPECT_EQ(HttpRequest(server.Url("/"), "GET", std::nullopt, std::string("X: \0\r\n", 6)), "");
  EXPECT_EQ(server.RequestCount(), 0u);
}

// Shortens the silence limit for one test and restores the program's.
class SilenceLimit {
 public:
  // Only the silence limit changes; the other fields keep their HttpTimeLimits defaults.
  explicit SilenceLimit(std::chrono::milliseconds silence) {
    HttpTimeLimits limits;
    limits.silence = silence;
    SetHttpTimeLimitsForTesting(limits);
  }
  ~SilenceLimit() { SetHttpTimeLimitsForTesting(HttpTimeLimits{}); }
  // Not copyable, so only one object restores the defaults when it is destroyed.
  SilenceLimit(const SilenceLimit&) = delete;
  SilenceLimit& operator=(const SilenceLimit&) = delete;
};

// Readable names, so EXPECT_STREQ failures print the outcome; "?" covers values outside the enum.
const char* Name(HttpOutcome outcome) {
  switch (outcome) {
    case HttpOutcome::kAnswered: return "answered";
    case HttpOutcome::kNoConnection: return "no connection";
    case HttpOutcome::kErrorStatus: return "error status";
    case HttpOutcome::kBadAnswer: return "bad answer";
  }
  return "?";
}

// The cases fix the rules. A 2xx status, 204 included, is answered. Statuses 3xx to 5xx are error
// status with their body kept, and redirects are not followed. An early close is no connection but
// keeps status 200 and the bytes already read. No bytes give status 0. A non-HTTP reply or a
// declared 70,000,000 bytes is a bad answer, with its body dropped.
TEST_F(HttpExchange, TellsHowTheExchangeEnded) {
  struct Case {
    const char* label;
    Answer answer;
    HttpOutcome outcome;
    int status;
    std::string body;
  } cases[] = {
    {"page", Answer::Page("ok"), HttpOutcome::kAnswered, 200, "ok"},
    {"empty_page", Answer::Page(""), HttpOutcome::kAnswered, 200, ""},
    {"no_content", Answer::Raw("HTTP/1.1 204 No Content\r\n\r\n"), HttpOutcome::kAnswered, 204, ""},
    {"not_found", Answer::Page("not here", 404), HttpOutcome::kErrorStatus, 404, "not here"},
    {"server_error", Answer::Page("oops", 500), HttpOutcome::kErrorStatus, 500, "oops"},
    {"redirect", Answer::Page("", 302, "Location: /elsewhere\r\n"), HttpOutcome::kErrorStatus, 302, ""},
    {"closed_mid_body", Answer::CutOff("abc", 5000), HttpOutcome::kNoConnection, 200, "abc"},
    {"nothing_at_all", Answer::Raw(""), HttpOutcome::kNoConnection, 0, ""},
#if !defined(_WIN32)  // WinINet reads an answer without a status line as an HTTP/0.9 page
    {"not_http", Answer::Raw("\x01\x02 not http\r\n\r\n"), HttpOutcome::kBadAnswer, 0, ""},
#endif
    {"declared_beyond_the_limit", Answer::Raw("HTTP/1.1 200 OK\r\nContent-Length: 70000000\r\n\r\nstart of it"),
     HttpOutcome::kBadAnswer, 200, ""},
  };
  for (const Case& c : cases) {
    HttpServer server(c.answer);
    // Inside the fixture, HttpExchange names the fixture class, so the function needs the
    // namespace.
    const HttpResult result = kestara::HttpExchange(server.Url("/r"), "POST", std::nullopt, "", "x=1");
    EXPECT_STREQ(Name(result.outcome), Name(c.outcome)) << c.label;
    EXPECT_EQ(result.status, c.status) << c.label;
    EXPECT_EQ(result.body, c.body) << c.label;
  }
  const HttpResult refused =
      kestara::HttpExchange("http://127.0.0.1:" + std::to_string(HttpServer::UnusedPort()) + "/", "GET");
  EXPECT_STREQ(Name(refused.outcome), "no connection");
  EXPECT_EQ(refused.status, 0);
}

// An answer that never ends is read up to the limit, then dropped; the
// window is kept alive all the while.
TEST_F(HttpExchange, EndlessBodyStopsAtTheLimit) {
  // The server sends 64 KiB pieces without end, so the read stops only at kMaxResponseBytes.
  HttpServer server(Answer::Endless(std::string(64 * 1024, 'x')));
  const HttpResult result = kestara::HttpExchange(server.Url("/endless"));
  EXPECT_STREQ(Name(result.outcome), "bad answer");
  EXPECT_EQ(result.status, 200);
  EXPECT_EQ(result.body, "");
  // At least half as many pumps as there are 512-byte pieces in kMaxResponseBytes, so the window
  // was served throughout the read.
  EXPECT_GE(Pumps(), static_cast<int>(kMaxResponseBytes / 512 / 2));
  // HttpRequest gives empty text for the same answer.
  EXPECT_EQ(HttpRequest(server.Url("/endless")), "");
}

#if !defined(__SANITIZE_ADDRESS__)
// With too little memory for the answer, the exchange fails; nothing is
// thrown at the caller. (AddressSanitizer cannot run under an address-space cap.)
TEST_F(HttpExchange, OutOfMemoryIsAFailedExchangeNotAnException) {
#if defined(_WIN32)
  GTEST_SKIP() << "Windows has no cap on one process's address space";
#endif
  // The threadsafe style runs the statement in a freshly started copy of the test binary, which
  // avoids forking a process that has server threads running.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child caps its address space only after a first exchange, then prints the outcome and body
  // size for the regex "bad answer 0". std::_Exit(0) ends it without running destructors.
  EXPECT_EXIT(
      {
        HttpServer warmUp(Answer::Page("ok"));
        kestara::HttpExchange(warmUp.Url("/"), "GET");  // libcurl's own set-up comes first
        HttpServer server(Answer::Endless(std::string(64 * 1024, 'x')));
        test::CapAddressSpace(24 * 1024 * 1024);
        const HttpResult result = kestara::HttpExchange(server.Url("/endless"), "GET");
        std::fprintf(stderr, "%s %zu\n", Name(result.outcome), result.body.size());
        std::fflush(stderr);
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "bad answer 0");
}
#endif

// Every byte counts as a sign of life, also bytes of a header line that is
// not complete yet.
TEST_F(HttpExchange, DribbledHeaderIsNotSilence) {
  // The 400 ms limit is compared with the gaps between bytes, not with the time the whole head
  // takes.
  SilenceLimit limit(std::chrono::milliseconds(400));
  Answer answer = Answer::Dribble("HTTP/1.1 200 OK\r\n", 100);
  answer.steps.push_back({"Content-Length: 2\r\nConnection: close\r\n\r\nhi", 0});
  HttpServer server(answer);
  const HttpResult result = kestara::HttpExchange(server.Url("/"), "GET");
  EXPECT_STREQ(Name(result.outcome), "answered");
  EXPECT_EQ(result.body, "hi");
}

// Silence before any byte and silence after 3 of 100 body bytes both end as no connection. The
// wait takes at least the 500 ms limit and well under 10 s, long before the 20 s pause ends.
TEST_F(HttpExchange, SilenceLimitEndsTheWait) {
  struct Case {
    const char* label;
    Answer answer;
  } cases[] = {
      {"before_the_head", Answer::Silence()},
      {"inside_the_body",
       [] {
         Answer a;
         a.steps.push_back({"HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nabc", 20000});
         a.steps.push_back({"too late", 0});
         return a;
       }()},
  };
  SilenceLimit limit(std::chrono::milliseconds(500));
  for (Case& c : cases) {
    // Reset per case so LongestUnserved measures this case's wait alone.
    RecordingToolkit::Instance().Reset();
    HttpServer server(c.answer);
    const auto start = std::chrono::steady_clock::now();
    const HttpResult result = kestara::HttpExchange(server.Url("/"), "POST", std::nullopt, "", "x=1");
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_STREQ(Name(result.outcome), "no connection") << c.label;
    EXPECT_GE(waited, std::chrono::milliseconds(500)) << c.label;
    EXPECT_LT(waited, std::chrono::seconds(10)) << c.label;
    EXPECT_LT(RecordingToolkit::Instance().LongestUnserved(), std::chrono::milliseconds(250)) << c.label;
  }
}

// The one test that waits for the full receive time-out.
TEST_F(HttpExchange, SilentServerTimesOutAfterEighteenSeconds) {
  HttpServer server(Answer::Silence());
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(HttpRequest(server.Url("/"), "POST", std::nullopt, "", "x=1"), "");
  const auto waited = std::chrono::steady_clock::now() - start;
  // The 17 to 30 s bounds bracket the eighteen-second receive time-out.
  EXPECT_GE(waited, std::chrono::seconds(17));
  EXPECT_LT(waited, std::chrono::seconds(30));
  // The windows were served all along, without waking for nothing.
  EXPECT_LT(RecordingToolkit::Instance().LongestUnserved(), std::chrono::milliseconds(250));
  // Fewer than 50 pumps across a wait of at least 17 s.
  EXPECT_LT(Pumps(), 50);
  EXPECT_EQ(server.RequestCount(), 1u);
}

}  // namespace
}  // namespace kestara
