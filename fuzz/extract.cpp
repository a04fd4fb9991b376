// ExtractBetween against a plain model of the cut, on free texts and
// markers, and on whole pages after PercentDecode with the page's markers
// (the way the client turns the service's page into the translation).
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/check.h"
#include "fuzz/local_chars.h"
#include "fuzz/page_markers.h"
#include "translate/percent_codec.h"
#include "translate/translation.h"

namespace {

using kestara::fuzzing::CharLengthAt;
using kestara::fuzzing::CharStarts;

// 1-based position of the last occurrence that starts on a character, -1 when none.
long long ModelFindLast(std::string_view text, std::string_view what) {
  if (what.empty() || what.size() > text.size()) return -1;
  const std::vector<bool> starts = CharStarts(text);
  for (size_t pos = text.size() - what.size() + 1; pos-- > 0;) {
    if (starts[pos] && text.compare(pos, what.size(), what) == 0) return static_cast<long long>(pos) + 1;
  }
  return -1;
}

std::string ModelRemoveAll(std::string_view text, std::string_view what) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    if (!what.empty() && text.compare(i, what.size(), what) == 0) {
      i += what.size();
      continue;
    }
    const size_t length = CharLengthAt(text, i);
    out.append(text.substr(i, length));
    i += length;
  }
  return out;
}

struct Cut {
  long long start;  // 1-based, where the kept part begins
  std::string kept;
  std::string result;
};

Cut ModelExtract(std::string_view text, std::string_view start, std::string_view end) {
  Cut cut{ModelFindLast(text, start), {}, {}};
  const long long e = ModelFindLast(text, end);
  const long long length = e - cut.start + static_cast<long long>(end.size());
  if (cut.start < 1 || cut.start > static_cast<long long>(text.size()) || length <= 0) return cut;
  cut.kept = std::string(text.substr(static_cast<size_t>(cut.start - 1), static_cast<size_t>(length)));
  cut.result = ModelRemoveAll(ModelRemoveAll(cut.kept, start), end);
  return cut;
}

void CheckCut(std::string_view text, std::string_view start, std::string_view end) {
  const Cut model = ModelExtract(text, start, end);
  const std::string kept = kestara::ExtractBetween(text, start, end, true);
  const std::string result = kestara::ExtractBetween(text, start, end, false);
  FUZZ_CHECK(kept == model.kept);
  FUZZ_CHECK(result == model.result);
  // The kept part lies inside the text, from the last start marker on.
  if (!kept.empty()) {
    FUZZ_CHECK(text.compare(static_cast<size_t>(model.start - 1), kept.size(), kept) == 0);
    const size_t head = std::min(kept.size(), start.size());
    FUZZ_CHECK(kept.compare(0, head, start.substr(0, head)) == 0);
  }
  FUZZ_CHECK(result.size() <= kept.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  if (input.ConsumeBool()) {
    // A whole page, decoded, cut between the page's markers.
    const std::string page = input.ConsumeRemainingBytesAsString();
    const std::string decoded = kestara::PercentDecode(page);
    CheckCut(decoded, kestara::fuzzing::kResultStart, kestara::fuzzing::kResultEnd);
  } else {
    const std::string start = input.ConsumeRandomLengthString(32);
    const std::string end = input.ConsumeRandomLengthString(32);
    const std::string text = input.ConsumeRemainingBytesAsString();
    CheckCut(text, start, end);
  }
  return 0;
}
