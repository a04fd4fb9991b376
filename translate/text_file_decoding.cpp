#include "translate/text_file_decoding.h"

#include "translate/code_page.h"
#include "translate/utf8_sequence.h"

namespace kestara {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";

// Whether the bytes are UTF-8 beyond doubt: valid throughout, and not
// ASCII alone (which reads the same either way).
bool IsUtf8BeyondAscii(std::string_view bytes) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  bool multiByte = false;
  size_t i = 0;
  while (i < bytes.size()) {
    if (data[i] < 0x80) {
      ++i;
      continue;
    }
    const Utf8Step step = ReadUtf8Sequence(data, i, bytes.size());
    // U+FFFD also stands for a bad sequence; only its own three bytes are valid.
    if (step.codePoint == 0xFFFD && bytes.substr(i, step.length) != "\xEF\xBF\xBD") return false;
    multiByte = true;
    i += step.length;
  }
  return multiByte;
}

std::u16string Utf16ToWide(std::string_view bytes, bool bigEndian) {
  std::u16string wide;
  wide.reserve(bytes.size() / 2 + 1);
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto first = static_cast<unsigned char>(bytes[i]);
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    wide.push_back(static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first));
  }
  // A last unit cut in half is unreadable; when it ends a pair, the lone
  // first half already stands for that character.
  const bool pairCut = !wide.empty() && wide.back() >= 0xD800 && wide.back() <= 0xDBFF;
  if (bytes.size() % 2 != 0 && !pairCut) wide.push_back(u'?');
  return wide;
}

template <typename Text>
Text UpToTextEnd(Text text) {
  using Char = typename Text::value_type;
  constexpr Char ends[] = {Char(0), Char(0x1A)};
  const size_t end = text.find_first_of(ends, 0, 2);
  if (end != Text::npos) text.resize(end);
  return text;
}

std::string WideFileText(std::u16string wide) { return WideToLocal(UpToTextEnd(std::move(wide))); }

}  // namespace

std::string LocalTextOfFile(std::string_view fileBytes) {
  if (fileBytes.starts_with(kUtf8Mark)) return WideFileText(Utf8ToWide(fileBytes.substr(kUtf8Mark.size())));
  if (fileBytes.starts_with(kUtf16LeMark)) return WideFileText(Utf16ToWide(fileBytes.substr(2), false));
  if (fileBytes.starts_with(kUtf16BeMark)) return WideFileText(Utf16ToWide(fileBytes.substr(2), true));
  if (IsUtf8BeyondAscii(fileBytes)) return WideFileText(Utf8ToWide(fileBytes));
  return UpToTextEnd(std::string(fileBytes));
}

}  // namespace kestara
