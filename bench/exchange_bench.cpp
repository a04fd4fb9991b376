// Speed of one HttpRequest of a 10 MB page from a loopback server, against
// the curl command line fetching the same page from the same server, in
// alternating rounds. The event pump does nothing but note the time, so
// the longest gap between two pumps is measured as well.
//   bench_exchange [ROUNDS [URL]]   (a URL on another loopback server)
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/http_server.h"
#include "tests/support/recording_toolkit.h"
#include "translate/http_client.h"

// Passed to posix_spawnp so the curl program inherits this process's environment.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using kestara::test::Answer;
using kestara::test::HttpServer;
using kestara::test::RecordingToolkit;

// 10 shifted left by 20 gives 10,485,760 bytes.
constexpr size_t kPageBytes = 10u << 20;

std::string Page() {
  const std::string line = "<p>有道翻译 The quick brown fox jumps over the lazy dog. 0123456789</p>\n";
  std::string page;
  page.reserve(kPageBytes);
  while (page.size() < kPageBytes) page += line;
  // The line is repeated until the page holds at least kPageBytes, and the last copy is then cut.
  // The page is therefore exactly 10,485,760 bytes, possibly ending inside a multi-byte character.
  page.resize(kPageBytes);
  return page;
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  // An even count averages the two middle values, so {1, 2, 3, 4} gives 2.5. An empty list gives
  // 0.
  return n == 0 ? 0.0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Seconds one run of the curl program takes, or -1 when it fails.
double RunCurl(const std::string& url) {
  // -s hides progress, -f turns an HTTP error into a non-zero exit, --noproxy "*" makes curl reach
  // the loopback server directly, and -o /dev/null discards the body. The time includes starting
  // the process.
  const char* argv[] = {"curl", "-s", "-f", "--noproxy", "*", "-o", "/dev/null", url.c_str(), nullptr};
  const Clock::time_point start = Clock::now();
  pid_t pid = 0;
  if (posix_spawnp(&pid, "curl", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) return -1;
  int status = 0;
  // A failed wait, an exit by signal or a non-zero exit status all count as failure.
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return Seconds(Clock::now() - start);
}

struct OwnRun {
  // Stays -1 unless the body checks out; main treats a negative value as a failed round.
  double seconds = -1;
  double longestGap = 0;
  int pumps = 0;
};

OwnRun RunOwn(const std::string& url, size_t expected) {
  RecordingToolkit& toolkit = RecordingToolkit::Instance();
  toolkit.Reset();
  OwnRun run;
  const Clock::time_point start = Clock::now();
  Clock::time_point last = start;
  Clock::duration longest{};
  toolkit.onPump = [&] {
    const Clock::time_point now = Clock::now();
    longest = std::max(longest, now - last);
    last = now;
  };
  const std::string body = kestara::HttpRequest(url);
  const Clock::time_point end = Clock::now();
  longest = std::max(longest, end - last);
  toolkit.onPump = nullptr;
  // An expected size of 0 accepts any non-empty body; otherwise the body must match the size
  // exactly.
  if (body.empty() || (expected != 0 && body.size() != expected)) return run;
  run.seconds = Seconds(end - start);
  run.longestGap = Seconds(longest);
  run.pumps = toolkit.pumps;
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  // Defaults to 15 rounds. A non-numeric or zero argument makes atoi return 0, and max raises it
  // to 1.
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
  HttpServer server(Answer::Page(Page()));
  const std::string url = argc > 2 ? std::string(argv[2]) : server.Url("/page");
  // The size of a page on another server is unknown, so 0 turns the size check off.
  const size_t expected = argc > 2 ? 0 : kPageBytes;
  // Confirms that curl can fetch the page before any timing, so a missing curl is reported as such
  // rather than as a failed round.
  if (RunCurl(url) < 0) {
    std::fprintf(stderr, "bench_exchange: the curl program cannot fetch %s\n", url.c_str());
    return 1;
  }
  // Its result is discarded, so first-use costs stay out of round 1.
  RunOwn(url, expected);  // warm-up
  std::vector<double> own, curl, gaps;
  int pumps = 0;
  for (int round = 0; round < rounds; ++round) {
    const OwnRun run = RunOwn(url, expected);
    const double other = RunCurl(url);
    if (run.seconds < 0 || other < 0) {
      std::fprintf(stderr, "bench_exchange: round %d failed\n", round + 1);
      return 1;
    }
    own.push_back(run.seconds);
    curl.push_back(other);
    gaps.push_back(run.longestGap);
    // Only the last round's pump count is reported.
    pumps = run.pumps;
    std::printf("round %2d  HttpRequest %.4f s (longest gap between pumps %.1f ms)  curl %.4f s\n", round + 1,
                run.seconds, run.longestGap * 1e3, other);
  }
  const double ownMedian = Median(own);
  const double curlMedian = Median(curl);
  std::printf("\nexchange of %s, median of %d rounds\n", argc > 2 ? url.c_str() : "a 10 MiB page", rounds);
  std::printf("  HttpRequest %.4f s   curl %.4f s   ratio %.2fx (target <= 1.5)\n", ownMedian, curlMedian,
              curlMedian > 0 ? ownMedian / curlMedian : 0.0);
  std::printf("  longest gap between event pumps: median %.1f ms, worst %.1f ms (target <= 50); %d pumps\n",
              Median(gaps) * 1e3, *std::max_element(gaps.begin(), gaps.end()) * 1e3, pumps);
  return 0;
}
