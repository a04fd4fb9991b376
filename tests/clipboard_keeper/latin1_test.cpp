#include "clipboard_keeper/latin1.h"

#include <gtest/gtest.h>

namespace kestara::test {
namespace {

TEST(Utf8ToLatin1, KeepsLatin1AndMarksTheRest) {
  const struct {
    const char* utf8;
    const char* latin1;
  } cases[] = {
      {"plain ASCII", "plain ASCII"},
      {"caf\xC3\xA9 \xC3\xBF", "caf\xE9 \xFF"},
      {"\xE6\xAC\xA2\xE8\xBF\x8E", "??"},  // 欢迎: one "?" a character
      {"\xF0\x9F\x98\x80!", "?!"},         // beyond the BMP
      {"\xC0\x80", "?"},                   // an overlong zero
      {"cut \xE6\xAC", "cut ?"},           // a cut character at the end
      {"\x80 lone", "? lone"},             // a stray continuation byte
      {"\xC4\x80", "?"},                   // U+0100, just past Latin-1
  };
  for (const auto& c : cases) {
    EXPECT_EQ(keeper::Utf8ToLatin1(c.utf8), c.latin1) << c.utf8;
  }
}

}  // namespace
}  // namespace kestara::test
