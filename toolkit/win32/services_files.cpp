// The file system calls of the whole-file operations. A name a file dialog
// handed out stands for the path chosen in it; any other is turned into
// UTF-16.
#include "toolkit/file_system.h"
#include "toolkit/win32/chosen_paths.h"
#include "toolkit/win32/file_io_win32.h"

namespace kestara::platform {

bool EntryExists(const std::string& name) { return win32::EntryExists(win32::FileSystemPath(name)); }

std::optional<std::string> ReadRegularFile(const std::string& name, std::size_t limit) {
  return win32::ReadRegularFile(win32::FileSystemPath(name), limit);
}

bool ReplaceFileContent(const std::string& name, std::string_view bytes) {
  return win32::ReplaceFileContent(win32::FileSystemPath(name), bytes);
}

}  // namespace kestara::platform
