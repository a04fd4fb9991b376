/*
 * Turns a local-text filter into the zero-separated wide list the common dialogs take, with each
 * entry's patterns joined by semicolons.
 */
#include "toolkit/win32/file_filter.h"

#include "toolkit/file_filter.h"

namespace kestara::win32 {
namespace {

// Widens each 16-bit unit as it stands, since wchar_t is 16 bits on Windows.
std::wstring Wide(const std::u16string& text) { return std::wstring(text.begin(), text.end()); }

}  // namespace

std::wstring DialogFilter(const std::string& localFilter) {
  std::wstring filter;
  for (const FileFilter& entry : ParseFileFilter(localFilter)) {
    filter += Wide(entry.description);
    filter += L'\0';
    for (std::size_t i = 0; i < entry.patterns.size(); ++i) {
      if (i > 0) filter += L';';
      filter += Wide(entry.patterns[i]);
    }
    filter += L'\0';
  }
  // This is the closing second zero; with no entries the result stays empty.
  if (!filter.empty()) filter += L'\0';
  return filter;
}

}  // namespace kestara::win32
