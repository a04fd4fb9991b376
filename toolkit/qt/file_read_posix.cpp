// Reading whole regular files, bounded in size.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "toolkit/qt/file_io_posix.h"
#include "toolkit/qt/posix_fd.h"

namespace kestara {

bool EntryExists(const std::string& path) {
  struct stat entry {};
  return ::lstat(path.c_str(), &entry) == 0;
}

std::optional<std::string> ReadRegularFile(const std::string& path, std::size_t limit) {
  // Looked at before opening: opening a pipe could block and opening a
  // device could act on it.
  struct stat entry {};
  if (::stat(path.c_str(), &entry) != 0 || !S_ISREG(entry.st_mode)) return std::nullopt;
  // Non-blocking, in case the entry was swapped for a pipe meanwhile.
  PosixFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd.valid() || ::fstat(fd.get(), &entry) != 0 || !S_ISREG(entry.st_mode)) return std::nullopt;
  if (entry.st_size < 0 || static_cast<std::size_t>(entry.st_size) > limit) return std::nullopt;

  // The size is only a hint (a file may grow, some report 0): read to the
  // end, but never more than limit + 1 bytes.
  std::string content;
  std::size_t used = 0;
  while (true) {
    if (content.size() == used) {
      const std::size_t grown = used == 0 ? static_cast<std::size_t>(entry.st_size) + 1 : used * 2;
      content.resize(std::min(std::max<std::size_t>(grown, 4096), limit + 1));
    }
    const ssize_t got = ::read(fd.get(), content.data() + used, content.size() - used);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    used += static_cast<std::size_t>(got);
    if (used > limit) return std::nullopt;
  }
  content.resize(used);
  return content;
}

}  // namespace kestara
