// File dialog filters as the forms write them, the same on every toolkit.
#include <gtest/gtest.h>

#include "toolkit/file_filter.h"
#include "translate/code_page.h"

namespace kestara {
namespace {

// "desc=pattern,pattern;desc=..." of what was read, for short expectations.
std::u16string Shown(const std::vector<FileFilter>& filters) {
  std::u16string shown;
  for (const FileFilter& filter : filters) {
    if (!shown.empty()) shown += u';';
    shown += filter.description + u'=';
    for (std::size_t i = 0; i < filter.patterns.size(); ++i) shown += (i > 0 ? u"," : u"") + filter.patterns[i];
  }
  return shown;
}

TEST(FileFilterText, PairsOfDescriptionAndPatterns) {
  const struct {
    std::string filter;
    std::u16string read;
  } cases[] = {
      {"*.txt|*.txt", u"*.txt=*.txt"},
      {"Text|*.txt;*.log|All|*.*", u"Text=*.txt,*.log;All=*.*"},
      {Local("文本文件|*.txt"), u"文本文件=*.txt"},
      {"", u""},
      {"Lonely description", u""},
      {"Text|*.txt|Dangling", u"Text=*.txt"},
      {"Empty pattern||Text|*.txt", u"Text=*.txt"},
      {"Blanks| ; |Text|*.txt", u"Text=*.txt"},
      // Every kind of white space goes, the full-width space too.
      {Local(" 文本\t| *.txt ;\n*.log\r |　All　|*.*"), u"文本=*.txt,*.log;All=*.*"},
      // 0x7C is the second byte of this character, not a separator.
      {"\x81\x7C|*.a", u"\u4E85=*.a"},
  };
  for (const auto& c : cases) EXPECT_EQ(Shown(ParseFileFilter(c.filter)), c.read) << c.filter;
}

}  // namespace
}  // namespace kestara
