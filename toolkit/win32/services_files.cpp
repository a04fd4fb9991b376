// Whole-file reading and writing and the file-existence test. Names are
// local text; a name a file dialog handed out stands for the path chosen
// in it, any other is turned into UTF-16.
#include "toolkit/toolkit.h"
#include "toolkit/win32/chosen_paths.h"
#include "toolkit/win32/file_io_win32.h"

namespace kestara {

bool FileExists(const std::string& name) { return !name.empty() && win32::EntryExists(win32::FileSystemPath(name)); }

std::optional<std::string> TryReadTextFile(const std::string& name) {
  if (name.empty()) return std::nullopt;
  std::optional<std::string> text = win32::ReadRegularFile(win32::FileSystemPath(name), kTextFileLimit);
  if (text) {
    const std::size_t end = text->find_first_of(std::string_view("\0\x1A", 2));
    if (end != std::string::npos) text->resize(end);
  }
  return text;
}

std::string ReadTextFile(const std::string& name) { return TryReadTextFile(name).value_or(std::string()); }

bool WriteBytesFile(const std::string& name, const Bytes& bytes) {
  return !name.empty() && win32::ReplaceFileContent(win32::FileSystemPath(name), bytes);
}

}  // namespace kestara
