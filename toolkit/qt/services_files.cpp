// Whole-file reading and writing and the file-existence test. Names are
// local text; a name a file dialog handed out stands for the path chosen
// in it, any other is turned into the file system's encoding.
#include <QFile>

#include "toolkit/qt/chosen_paths.h"
#include "toolkit/qt/file_io_posix.h"
#include "toolkit/toolkit.h"

namespace kestara {
namespace {

std::string EncodedPath(const std::string& name) { return QFile::encodeName(FileSystemPath(name)).toStdString(); }

}  // namespace

bool FileExists(const std::string& name) {
  // Any directory entry counts, also a directory or a dangling link.
  return !name.empty() && EntryExists(EncodedPath(name));
}

std::optional<std::string> TryReadTextFile(const std::string& name) {
  if (name.empty()) return std::nullopt;
  std::optional<std::string> text = ReadRegularFile(EncodedPath(name), kTextFileLimit);
  if (text) {
    const std::size_t end = text->find_first_of(std::string_view("\0\x1A", 2));
    if (end != std::string::npos) text->resize(end);
  }
  return text;
}

std::string ReadTextFile(const std::string& name) { return TryReadTextFile(name).value_or(std::string()); }

bool WriteBytesFile(const std::string& name, const Bytes& bytes) {
  return !name.empty() && ReplaceFileContent(EncodedPath(name), bytes);
}

}  // namespace kestara
