/*
 * Tests the byte-string helpers for GBK local text: search, case folding, case change, replacement
 * and trimming. Each treats a lead byte and the byte after it as one character, so a match starts
 * only on a character boundary and a second byte is never matched or changed on its own. The cases
 * show 0x80 and 0xFF as one-byte characters, and a lead byte with nothing after it as dropped by
 * trimming. Search, replace and trim run as value-parameterised suites, with a PrintTo overload
 * and a name lambda that label each case.
 */
#include "translate/local_text.h"

#include <gtest/gtest.h>

#include <ostream>

namespace kestara {
namespace {

// "中" and "文" in GBK; 0x81 0x61 is a pair whose second byte is 'a'.
constexpr char kZhong[] = "\xD6\xD0";
// Like kZhong, one two-byte character.
constexpr char kWen[] = "\xCE\xC4";

// first and last are the 1-based positions that FindFirst and FindLast must return, or -1 when
// there is no whole-character match or the needle is empty. For "plain", "bc" sits at 2 and 5 in
// "abcabc".
struct SearchCase {
  const char* label;
  std::string text;
  std::string what;
  int first;
  int last;
};

// Named by its label in test listings.
void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.label; }

class SearchTest : public ::testing::TestWithParam<SearchCase> {};

TEST_P(SearchTest, FindsWholeCharactersOnly) {
  const SearchCase& c = GetParam();
  EXPECT_EQ(FindFirst(c.text, c.what), c.first);
  EXPECT_EQ(FindLast(c.text, c.what), c.last);
}

// Worked cases: in "\x81ab" the 0x81 takes 'a' as its second byte, so no 'a' starts a character.
// In "\x81aa" the pair fills bytes 1-2 and the 'a' at 3 matches. Five 0xA1 bytes form pairs at 1
// and 3 plus a lone byte at 5, so "\xA1\xA1" is found at 1 and 3. A needle that straddles two
// pairs is not found.
INSTANTIATE_TEST_SUITE_P(
    LocalText, SearchTest,
    ::testing::Values(SearchCase{"plain", "abcabc", "bc", 2, 5}, SearchCase{"absent", "abc", "x", -1, -1},
                      SearchCase{"empty_text", "", "a", -1, -1}, SearchCase{"empty_needle", "abc", "", -1, -1},
                      SearchCase{"needle_longer", "ab", "abc", -1, -1}, SearchCase{"whole_text", "abc", "abc", 1, 1},
                      SearchCase{"second_byte_skipped",
                                 "\x81"
                                 "ab",
                                 "a", -1, -1},
                      SearchCase{"after_pair",
                                 "\x81"
                                 "aa",
                                 "a", 3, 3},
                      SearchCase{"last_is_second_byte",
                                 "a\x81"
                                 "a",
                                 "a", 1, 1},
                      SearchCase{"chinese", std::string("x") + kZhong + kWen + kZhong, kZhong, 2, 6},
                      SearchCase{"across_characters", "\xB0\xA1\xB0\xA1", "\xA1\xB0", -1, -1},
                      SearchCase{"run_of_lead_bytes", "\xA1\xA1\xA1\xA1\xA1", "\xA1\xA1", 1, 3},
                      SearchCase{"second_byte_of_chinese", kZhong, "\xD0", -1, -1},
                      SearchCase{"case_sensitive", "Accept", "accept", -1, -1},
                      // The euro sign 0x80 is a character of one byte; as the second byte
                      // of a pair it belongs to that pair.
                      SearchCase{"after_euro",
                                 "\x80"
                                 "a",
                                 "a", 2, 2},
                      SearchCase{"marker_after_euro", "5\x80</e>", "</e>", 3, 3},
                      SearchCase{"euro_between_pairs", "\xB0\xA1\x80\xB0\xA1", "\xB0\xA1", 1, 4},
                      SearchCase{"0x80_as_second_byte",
                                 "\x81\x80"
                                 "a",
                                 "\x80", -1, -1},
                      SearchCase{"after_pair_ending_in_0x80",
                                 "\x81\x80"
                                 "a",
                                 "a", 3, 3}),
    [](const auto& p) { return std::string(p.param.label); });

// Only ASCII letters fold. "accept: " is found at 3 inside "X-ACCEPT: y". 0xC1 and 0xE1 differ by
// 0x20 but are not treated as the same letter.
TEST(LocalTextNoCase, FoldsAsciiLettersOnly) {
  EXPECT_EQ(FindFirstNoCase("Content-Type: x", "content-type:"), 1);
  EXPECT_EQ(FindFirstNoCase("X-ACCEPT: y", "accept: "), 3);
  EXPECT_EQ(FindFirstNoCase("abc", "ABD"), -1);
  // The second byte of a pair is not a letter and never a match start.
  EXPECT_EQ(FindFirstNoCase("\x81"
                            "A",
                            "a"),
            -1);
  EXPECT_EQ(FindFirstNoCase("\xC1\xC1", "\xE1\xE1"), -1);  // no folding above ASCII
}

// Only a to z and A to Z change. An 'a' or 'A' that is the second byte after 0x81 stays. '[', '`',
// '{' and '@', which sit next to the letter ranges, are kept.
TEST(LocalTextCase, ConvertsAsciiLettersAndKeepsPairs) {
  const std::string mixed = std::string("abC") + kZhong +
                            "z\x81"
                            "a[`{";
  EXPECT_EQ(ToUpperAscii(mixed), std::string("ABC") + kZhong +
                                     "Z\x81"
                                     "a[`{");
  EXPECT_EQ(ToLowerAscii("ABC\x81"
                         "AZ@"),
            "abc\x81"
            "Az@");
  EXPECT_EQ(ToUpperAscii(""), "");
  EXPECT_EQ(ToUpperAscii("\x80"
                         "a\x80"),
            "\x80"
            "A\x80");  // the euro sign takes no letter with it
}

struct ReplaceCase {
  const char* label;
  std::string text, what, with, expected;
};

// Named by its label in test listings.
void PrintTo(const ReplaceCase& c, std::ostream* os) { *os << c.label; }

class ReplaceTest : public ::testing::TestWithParam<ReplaceCase> {};

// Matches are replaced left to right without overlap, and inserted text is not scanned again:
// "aaa" with "aa" to "b" gives "ba", and "xx" with "x" to "xx" gives "xxxx". An empty needle
// leaves the text as it is.
TEST_P(ReplaceTest, ReplacesEveryWholeCharacterMatch) {
  const ReplaceCase& c = GetParam();
  EXPECT_EQ(ReplaceAll(c.text, c.what, c.with), c.expected);
}

INSTANTIATE_TEST_SUITE_P(LocalText, ReplaceTest,
                         ::testing::Values(ReplaceCase{"all", "a-b-c", "-", "+", "a+b+c"},
                                           ReplaceCase{"from_the_left", "aaa", "aa", "b", "ba"},
                                           ReplaceCase{"not_rescanned", "xx", "x", "xx", "xxxx"},
                                           ReplaceCase{"empty_needle", "abc", "", "x", "abc"},
                                           ReplaceCase{"remove", "<b>x<b>", "<b>", "", "x"},
                                           ReplaceCase{"second_byte_kept",
                                                       "\x81"
                                                       "aa",
                                                       "a", "",
                                                       "\x81"
                                                       "a"},
                                           ReplaceCase{"chinese", std::string(kZhong) + kWen + kZhong, kZhong, "Z",
                                                       std::string("Z") + kWen + "Z"},
                                           ReplaceCase{"empty_text", "", "a", "b", ""},
                                           ReplaceCase{"after_euro",
                                                       "\x80"
                                                       "a\x80"
                                                       "a",
                                                       "a", "b",
                                                       "\x80"
                                                       "b\x80"
                                                       "b"}),
                         [](const auto& p) { return std::string(p.param.label); });

struct TrimCase {
  const char* label;
  std::string text, expected;
};

// Named by its label in test listings.
void PrintTo(const TrimCase& c, std::ostream* os) { *os << c.label; }

class TrimTest : public ::testing::TestWithParam<TrimCase> {};

// Spaces are ASCII 0x20 and the full-width pair 0xA1 0xA1; tabs and line ends are kept. In
// "odd_run_of_A1" the first two bytes form a full-width space and the third is a lone lead byte at
// the end, so nothing remains.
TEST_P(TrimTest, RemovesSpaceRunsAtBothEnds) { EXPECT_EQ(TrimSpaces(GetParam().text), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    LocalText, TrimTest,
    ::testing::Values(
        TrimCase{"spaces", "  a b  ", "a b"},
        TrimCase{"full_width", std::string("\xA1\xA1 \xA1\xA1") + kZhong + "\xA1\xA1 ", kZhong},
        TrimCase{"tabs_and_line_ends_stay", "\t a \r\n", "\t a \r\n"}, TrimCase{"empty", "", ""},
        TrimCase{"only_spaces", "  \xA1\xA1  ", ""}, TrimCase{"lone_lead_byte_dropped", "ab\xD6", "ab"},
        TrimCase{"lone_lead_byte_then_space", "a \xD6", "a"}, TrimCase{"odd_run_of_A1", "\xA1\xA1\xA1", ""},
        // 0xB0 0xA1 is a character; the 0xA1 after it stands alone.
        TrimCase{"A1_after_pair_is_alone", "\xB0\xA1\xA1", "\xB0\xA1"},
        // A space that is the second byte of a pair is no space.
        TrimCase{"space_as_second_byte", "\xA1 ", "\xA1 "},
        TrimCase{"full_width_inside_kept", std::string("a\xA1\xA1") + "b",
                 "a\xA1\xA1"
                 "b"},
        // The euro sign and 0xFF are characters of one byte, never a lead byte left alone.
        TrimCase{"trailing_euro_kept", "5\x80", "5\x80"}, TrimCase{"euro_then_spaces", " \x80  \xA1\xA1", "\x80"},
        TrimCase{"lone_lead_after_euro", "\x80\xD6", "\x80"}, TrimCase{"trailing_FF_kept", "a\xFF", "a\xFF"}),
    [](const auto& p) { return std::string(p.param.label); });

}  // namespace
}  // namespace kestara
