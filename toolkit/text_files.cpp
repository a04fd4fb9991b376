// Whole-file reading and writing and the file-existence test, the same on
// every platform over the file system calls of file_system.h.
#include <string_view>

#include "toolkit/file_system.h"
#include "toolkit/toolkit.h"

namespace kestara {

bool FileExists(const std::string& name) { return !name.empty() && platform::EntryExists(name); }

std::optional<Bytes> TryReadFileBytes(const std::string& name) {
  if (name.empty()) return std::nullopt;
  return platform::ReadRegularFile(name, kTextFileLimit);
}

std::optional<std::string> TryReadTextFile(const std::string& name) {
  std::optional<std::string> text = TryReadFileBytes(name);
  if (text) {
    const std::size_t end = text->find_first_of(std::string_view("\0\x1A", 2));
    if (end != std::string::npos) text->resize(end);
  }
  return text;
}

std::string ReadTextFile(const std::string& name) { return TryReadTextFile(name).value_or(std::string()); }

bool WriteBytesFile(const std::string& name, const Bytes& bytes) {
  return !name.empty() && platform::ReplaceFileContent(name, bytes);
}

}  // namespace kestara
