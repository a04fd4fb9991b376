// Text files as editors save them, read into local text: the encoding
// each one is taken in, and what becomes of what local text cannot hold.
#include "translate/text_file_decoding.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "translate/code_page.h"

namespace kestara {
namespace {

using namespace std::string_literals;

// What most of the files below hold.
constexpr char kHello[] = "你好，世界。这是一个测试。";

std::string Utf16(std::u16string_view text, bool bigEndian) {
  std::string bytes;
  for (char16_t unit : text) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    bytes += bigEndian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

std::string Le(std::u16string_view text) { return "\xFF\xFE"s + Utf16(text, false); }
std::string Be(std::u16string_view text) { return "\xFE\xFF"s + Utf16(text, true); }
constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";

struct FileCase {
  const char* name;
  std::string bytes;
  std::string text;  // local text
};

void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

class TextFileDecoding : public ::testing::TestWithParam<FileCase> {};

TEST_P(TextFileDecoding, GivesLocalText) { EXPECT_EQ(LocalTextOfFile(GetParam().bytes), GetParam().text); }

const FileCase kCases[] = {
    // Each encoding a text editor saves in.
    {"Utf8WithMark", kUtf8Mark + "A\r\n"s + kHello, "A\r\n" + Local(kHello)},
    {"Utf8WithoutMark", "A\r\n"s + kHello, "A\r\n" + Local(kHello)},
    {"Utf16LittleEndian", Le(u"A\r\n你好，世界。这是一个测试。"), "A\r\n" + Local(kHello)},
    {"Utf16BigEndian", Be(u"A\r\n你好，世界。这是一个测试。"), "A\r\n" + Local(kHello)},
    {"Gbk", Local(kHello) + "\r\n", Local(kHello) + "\r\n"},
    {"GbkEuroSignAndInvalidBytesStayAsTheyAre", "\x80\xFF\x81", "\x80\xFF\x81"},
    {"Ascii", "plain text\r\n", "plain text\r\n"},
    {"Empty", "", ""},
    {"Utf8MarkOnly", kUtf8Mark, ""},
    {"Utf16MarkOnly", "\xFF\xFE", ""},
    {"Utf8EuroSign", "\xE2\x82\xAC" "5", "\x80" "5"},
    // GBK "些" is D0 A9, which is also the UTF-8 of "Щ": read as UTF-8.
    {"GbkThatIsAlsoValidUtf8", Local("些"), Local("Щ")},
    // The text ends at a zero or an end-of-file mark, in every encoding.
    {"GbkEndsAtZero", Local("中") + "\0"s + Local("文"), Local("中")},
    {"GbkEndsAtEndOfFileMark", "ab\x1A" "cd", "ab"},
    {"Utf8EndsAtZero", "中\0文"s, Local("中")},
    {"Utf8WithMarkEndsAtEndOfFileMark", kUtf8Mark + "中\x1A文"s, Local("中")},
    {"Utf16EndsAtZeroNotAtItsZeroBytes", Le(u"AB\0C"s), "AB"},
    {"Utf16EndsAtEndOfFileMark", Be(u"中\x1A文"), Local("中")},
    // What local text lacks, and what is malformed, is one '?' a character.
    {"Utf8EmojiIsAQuestionMark", "a😀b", "a?b"},
    {"Utf16EmojiPairIsOneQuestionMark", Le(u"a😀b"), "a?b"},
    {"Utf16CharacterGbkLacks", Le(u"\u0E01x"), "?x"},
    {"Utf8WithMarkCutLastCharacter", kUtf8Mark + "你好"s + "\xE4\xB8", Local("你好") + "?"},
    {"Utf8WithMarkMalformedInside", kUtf8Mark + "a\xFF" "b\xC0\xAF" "c"s, "a?b??c"},
    {"Utf16LoneSurrogates", Le(u"\xD800" u"A" u"\xDC00"), "?A?"},
    {"Utf16OddLength", Le(u"AB") + "C", "AB?"},
    {"Utf16PairCutInHalf", Le(u"A\xD83D") + "\xDE", "A?"},
    // Without a mark, bytes that are not valid UTF-8 are GBK, byte for byte.
    {"Utf8WithoutMarkCutLastCharacterIsGbk", "你好\xE4\xB8"s, "你好\xE4\xB8"s},
    {"EncodedSurrogateIsNoUtf8", "\xED\xA0\x80", "\xED\xA0\x80"},
    {"OverlongIsNoUtf8", "\xC1\xAA\xCD\xA8", "\xC1\xAA\xCD\xA8"},
    {"ReplacementCharacterItselfIsUtf8", "\xEF\xBF\xBD", "?"},
};

INSTANTIATE_TEST_SUITE_P(Files, TextFileDecoding, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace kestara
