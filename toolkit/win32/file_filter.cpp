#include "toolkit/win32/file_filter.h"

#include <vector>

#include "toolkit/win32/wide_text.h"

namespace kestara::win32 {
namespace {

// A bar may be the second byte of a double-byte character: the text is
// split only once it is wide.
std::vector<std::wstring> Split(const std::wstring& text, wchar_t separator) {
  std::vector<std::wstring> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start));
    if (end == std::wstring::npos) return parts;
    start = end + 1;
  }
}

std::wstring Trimmed(const std::wstring& text) {
  const std::size_t first = text.find_first_not_of(L" \t");
  if (first == std::wstring::npos) return {};
  return text.substr(first, text.find_last_not_of(L" \t") - first + 1);
}

// Patterns separated by ';', blanks around them dropped.
std::wstring Patterns(const std::wstring& list) {
  std::wstring patterns;
  for (const std::wstring& part : Split(list, L';')) {
    const std::wstring pattern = Trimmed(part);
    if (pattern.empty()) continue;
    if (!patterns.empty()) patterns += L';';
    patterns += pattern;
  }
  return patterns;
}

}  // namespace

std::wstring DialogFilter(const std::string& localFilter) {
  const std::vector<std::wstring> parts = Split(WideFromLocal(localFilter), L'|');
  std::wstring filter;
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    const std::wstring patterns = Patterns(parts[i + 1]);
    if (patterns.empty()) continue;
    filter += Trimmed(parts[i]);
    filter += L'\0';
    filter += patterns;
    filter += L'\0';
  }
  if (!filter.empty()) filter += L'\0';
  return filter;
}

}  // namespace kestara::win32
