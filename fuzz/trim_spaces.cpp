// TrimSpaces against a plain model: whole characters, the lone lead byte
// at the end dropped, space characters peeled off both ends.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/check.h"
#include "fuzz/local_chars.h"
#include "translate/local_text.h"

namespace {

bool IsSpaceChar(std::string_view c) { return c == " " || c == "\xA1\xA1"; }

std::string ModelTrim(std::string_view text) {
  std::vector<std::string_view> chars;
  for (size_t i = 0; i < text.size();) {
    const size_t length = kestara::fuzzing::CharLengthAt(text, i);
    chars.push_back(text.substr(i, length));
    i += length;
  }
  if (!chars.empty() && chars.back().size() == 1 && kestara::fuzzing::IsLead(chars.back()[0])) chars.pop_back();
  size_t first = 0;
  size_t last = chars.size();
  while (first < last && IsSpaceChar(chars[first])) ++first;
  while (last > first && IsSpaceChar(chars[last - 1])) --last;
  std::string out;
  for (size_t k = first; k < last; ++k) out.append(chars[k]);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string trimmed = kestara::TrimSpaces(text);
  FUZZ_CHECK(trimmed == ModelTrim(text));
  // A piece of the text that starts on a character, with nothing left to trim.
  FUZZ_CHECK(trimmed.empty() || text.find(trimmed) != std::string_view::npos);
  FUZZ_CHECK(kestara::TrimSpaces(trimmed) == trimmed);
  return 0;
}
