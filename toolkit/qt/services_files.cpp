// The file system calls of the whole-file operations. A name a file dialog
// handed out stands for the path chosen in it; any other is turned into the
// file system's encoding.
#include <QFile>

#include "toolkit/file_system.h"
#include "toolkit/qt/chosen_paths.h"
#include "toolkit/qt/file_io_posix.h"

namespace kestara::platform {
namespace {

std::string EncodedPath(const std::string& name) { return QFile::encodeName(FileSystemPath(name)).toStdString(); }

}  // namespace

bool EntryExists(const std::string& name) { return kestara::EntryExists(EncodedPath(name)); }

std::optional<std::string> ReadRegularFile(const std::string& name, std::size_t limit) {
  return kestara::ReadRegularFile(EncodedPath(name), limit);
}

bool ReplaceFileContent(const std::string& name, std::string_view bytes) {
  return kestara::ReplaceFileContent(EncodedPath(name), bytes);
}

}  // namespace kestara::platform
