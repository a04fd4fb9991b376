// Speed of the percent codec against libcurl's escape and unescape on the
// same inputs: 1 MB of mixed GBK text to encode, and two 10 MB pages to
// decode: a result page with a few escapes, and a dense one where every
// character of the mixed text comes back escaped, as a form would echo it.
// The summary at the end gives the ratios measured in this run.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>

#include "translate/code_page.h"
#include "translate/percent_codec.h"

namespace {

using kestara::Local;

// The sample is repeated to at least 1 MiB and cut to exactly 1,048,576 bytes.
const std::string& MixedLocalText() {
  static const std::string text = [] {
    const std::string sample = Local(
        "今天的天气很好，我们去公园散步吧。The quick brown fox jumps over the lazy dog, "
        "50% off & more! 翻译结果：“你好，世界”\r\n（全角括号）\t-_.~ email@example.com ");
    std::string t;
    while (t.size() < (1u << 20)) t += sample;
    t.resize(1u << 20);
    // A last byte of 0x80 or above is replaced with 'x', so the text never ends on a non-ASCII
    // byte that could be half of a two-byte character.
    if (static_cast<unsigned char>(t.back()) >= 0x80) t.back() = 'x';
    return t;
  }();
  return text;
}

// Blocks are added until the page reaches 10 MiB, then a closing textarea follows. The page is not
// trimmed, so it is slightly over 10 MiB, and the summary uses its actual size.
const std::string& ResultPage() {
  static const std::string page = [] {
    const std::string block =
        "<div class=\"entry\"><a href=\"/search?q=%E7%BF%BB%E8%AF%91&amp;keyfrom=fanyi.web\">"
        "翻译</a><p>有道翻译提供中英文互译服务，The service translates English and Chinese. "
        "例句：今天天气很好。</p><span>%E4%BD%A0%E5%A5%BD 100%25</span></div>\n";
    std::string p = "<html><head><meta charset=\"utf-8\"><title>有道翻译</title></head><body>\n";
    while (p.size() < 10u * (1u << 20)) p += block;
    p += "<textarea wrap=\"SOFT\" name=\"o\">今天的天气很好</textarea></p></body></html>\n";
    return p;
  }();
  return page;
}

// The mixed text as UTF-8 with every byte escaped ("%E4%BB%8A%E5..."),
// upper- and lower-case digits alternating by block.
const std::string& DensePage() {
  static const std::string page = [] {
    static constexpr char kUpper[] = "0123456789ABCDEF";
    static constexpr char kLower[] = "0123456789abcdef";
    const std::string utf8 = kestara::LocalToUtf8(MixedLocalText());
    std::string p;
    // Reserves room for 10 MiB plus one more whole pass, because the loop stops only after a pass
    // has crossed 10 MiB.
    p.reserve(10u * (1u << 20) + 3 * utf8.size());
    // One block is one full pass over the UTF-8 text. Each byte becomes three characters, and the
    // hex case switches between passes.
    for (size_t block = 0; p.size() < 10u * (1u << 20); ++block) {
      const char* hex = block % 2 == 0 ? kUpper : kLower;
      for (char c : utf8) {
        const auto b = static_cast<unsigned char>(c);
        p += '%';
        p += hex[b >> 4];
        p += hex[b & 0x0F];
      }
    }
    // 10,485,760 / 3 * 3 = 10,485,759, which is 3,495,253 complete escapes with no dangling '%' or
    // single digit.
    p.resize(10u * (1u << 20) / 3 * 3);  // whole escapes only
    return p;
  }();
  return page;
}

// Each curl benchmark creates its own handle, which is released when the benchmark function
// returns.
struct CurlHandle {
  CURL* h = curl_easy_init();
  ~CurlHandle() { curl_easy_cleanup(h); }
};

void BM_PercentEncodeFormValue(benchmark::State& state) {
  const std::string& text = MixedLocalText();
  // One call before the loop keeps first-use setup out of the timed iterations.
  benchmark::DoNotOptimize(kestara::PercentEncodeFormValue("\xD6\xD0"));  // tables built
  for (auto _ : state) benchmark::DoNotOptimize(kestara::PercentEncodeFormValue(text));
  // Counts input bytes, so the encoder and curl are rated on the same quantity whatever their
  // output sizes.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_CurlEasyEscape(benchmark::State& state) {
  const std::string& text = MixedLocalText();
  CurlHandle curl;
  for (auto _ : state) {
    // curl returns a new string that is freed within the same iteration, so allocation and release
    // are part of curl's measured time.
    char* out = curl_easy_escape(curl.h, text.data(), static_cast<int>(text.size()));
    benchmark::DoNotOptimize(out);
    curl_free(out);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void DecodeBench(benchmark::State& state, const std::string& page) {
  benchmark::DoNotOptimize(kestara::PercentDecode("%E4%B8%AD"));  // tables built
  for (auto _ : state) benchmark::DoNotOptimize(kestara::PercentDecode(page));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}

void UnescapeBench(benchmark::State& state, const std::string& page) {
  CurlHandle curl;
  for (auto _ : state) {
    int length = 0;
    // The decoded length is written to length and not used.
    char* out = curl_easy_unescape(curl.h, page.data(), static_cast<int>(page.size()), &length);
    benchmark::DoNotOptimize(out);
    curl_free(out);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}

// Each decoder benchmark is paired with a curl benchmark on the same page, and the summary divides
// one by the other.
void BM_PercentDecode(benchmark::State& state) { DecodeBench(state, ResultPage()); }
void BM_CurlEasyUnescape(benchmark::State& state) { UnescapeBench(state, ResultPage()); }
void BM_PercentDecodeDense(benchmark::State& state) { DecodeBench(state, DensePage()); }
void BM_CurlEasyUnescapeDense(benchmark::State& state) { UnescapeBench(state, DensePage()); }

// Every benchmark is registered in milliseconds, which is what the division by 1e3 in ReportRuns
// assumes when it converts to seconds.
BENCHMARK(BM_PercentEncodeFormValue)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CurlEasyEscape)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PercentDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CurlEasyUnescape)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PercentDecodeDense)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CurlEasyUnescapeDense)->Unit(benchmark::kMillisecond);

// Console output as usual, plus the time per iteration of every benchmark
// for the summary (CPU time: steadier than wall time on a shared machine):
// the median when repetitions are asked for, otherwise the
// run itself.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(OutputOptions options) : ConsoleReporter(options) {}

  // Runs that report an error are skipped, so their names stay out of seconds_ and their rates
  // come out as 0. A median aggregate always replaces the stored time and marks the name.
  // Iteration runs are stored only while no median has been seen for that name, so once a median
  // is in place it stays.
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const std::string& name = run.run_name.function_name;
      const double seconds = run.GetAdjustedCPUTime() / 1e3;  // ms -> s
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        seconds_[name] = seconds;
        medians_[name] = true;
      } else if (run.run_type == Run::RT_Iteration && !medians_[name]) {
        seconds_[name] = seconds;
      }
    }
    // Forwards every run so the usual console table still prints.
    ConsoleReporter::ReportRuns(runs);
  }

  // A rate is bytes / MiB / seconds, so 1 MiB encoded in 0.002 s gives 500 MiB/s. A missing or
  // non-positive time gives 0. Each ratio prints 0 when the curl rate is 0.
  void PrintSummary() const {
    const double mib = 1 << 20;
    auto rate = [&](const char* name, double bytes) {
      auto it = seconds_.find(name);
      return it == seconds_.end() || it->second <= 0 ? 0.0 : bytes / mib / it->second;
    };
    // The byte counts are the inputs' real sizes: the text is exactly 1 MiB, the dense page
    // 10,485,759 bytes, and the result page slightly over 10 MiB.
    const double text = static_cast<double>(MixedLocalText().size());
    const double page = static_cast<double>(ResultPage().size());
    const double encode = rate("BM_PercentEncodeFormValue", text);
    const double escape = rate("BM_CurlEasyEscape", text);
    const double decode = rate("BM_PercentDecode", page);
    const double unescape = rate("BM_CurlEasyUnescape", page);
    const double dense = static_cast<double>(DensePage().size());
    const double denseDecode = rate("BM_PercentDecodeDense", dense);
    const double denseUnescape = rate("BM_CurlEasyUnescapeDense", dense);
    std::printf("\nsummary (MiB of input per CPU second)\n");
    std::printf("  encode   %8.1f   curl_easy_escape   %8.1f   ratio %.2fx (target >= 5)\n", encode, escape,
                escape > 0 ? encode / escape : 0.0);
    std::printf("  decode   %8.1f   curl_easy_unescape %8.1f   ratio %.2fx (target >= 1)\n", decode, unescape,
                unescape > 0 ? decode / unescape : 0.0);
    std::printf("  dense    %8.1f   curl_easy_unescape %8.1f   ratio %.2fx (target >= 1.5)\n", denseDecode,
                denseUnescape, denseUnescape > 0 ? denseDecode / denseUnescape : 0.0);
  }

 private:
  std::map<std::string, double> seconds_;
  std::map<std::string, bool> medians_;
};

}  // namespace

int main(int argc, char** argv) {
  // libcurl is initialised before any benchmark creates a handle.
  curl_global_init(CURL_GLOBAL_DEFAULT);
  benchmark::Initialize(&argc, argv);
  // Initialize removes the flags it knows; anything left over ends the run with exit code 1.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Colour is used only when stdout is a terminal, so redirected output carries no escape codes.
  RatioReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_ColorTabular
                                               : benchmark::ConsoleReporter::OO_Tabular);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Runs after all benchmarks, so every timing the reporter collected is available.
  reporter.PrintSummary();
  benchmark::Shutdown();
  curl_global_cleanup();
  return 0;
}
