/*
 * Turns a form's local-text filter string into descriptions with their pattern lists. The whole
 * string is first converted to UTF-16, then split on '|' into alternating description and pattern
 * fields. Each pattern field is split on ';', and every part is trimmed of blanks.
 */
#include "toolkit/file_filter.h"

#include "translate/code_page.h"

namespace kestara {
namespace {

// Always returns at least one part: empty text gives one empty part, and adjacent separators give
// empty parts between them.
std::vector<std::u16string> Split(const std::u16string& text, char16_t separator) {
  std::vector<std::u16string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::u16string::npos ? std::u16string::npos : end - start));
    if (end == std::u16string::npos) return parts;
    start = end + 1;
  }
}

// The range from tab to carriage return covers tab, line feed, vertical tab, form feed and
// carriage return; U+3000 is the full-width space.
bool IsBlank(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r') || c == u'\u3000'; }

std::u16string Trimmed(const std::u16string& text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && IsBlank(text[first])) ++first;
  while (last > first && IsBlank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

}  // namespace

std::vector<FileFilter> ParseFileFilter(const std::string& localFilter) {
  const std::vector<std::u16string> parts = Split(LocalToWide(localFilter), u'|');
  std::vector<FileFilter> filters;
  // Fields are taken in pairs, so a last description without a pattern field is skipped.
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    FileFilter filter{Trimmed(parts[i]), {}};
    for (const std::u16string& part : Split(parts[i + 1], u';')) {
      std::u16string pattern = Trimmed(part);
      if (!pattern.empty()) filter.patterns.push_back(std::move(pattern));
    }
    // A filter whose patterns are all blank is dropped.
    if (!filter.patterns.empty()) filters.push_back(std::move(filter));
  }
  return filters;
}

}  // namespace kestara
