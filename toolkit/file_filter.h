// File dialog filters as the forms write them, "desc|pattern|desc|pattern"
// in local text, read once for both toolkits' dialogs.
#pragma once

#include <string>
#include <vector>

namespace kestara {

struct FileFilter {
  std::u16string description;
  std::vector<std::u16string> patterns;  // e.g. u"*.txt"
};

// Patterns are separated by ';'. White space around descriptions and
// patterns goes (also the full-width space), a description without its
// pattern is dropped. The text is split once it is wide, since a '|' or
// ';' byte may be the second byte of a double-byte character.
std::vector<FileFilter> ParseFileFilter(const std::string& localFilter);

}  // namespace kestara
