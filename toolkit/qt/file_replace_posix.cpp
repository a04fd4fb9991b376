// Replacing a file's content so that a failure leaves the old content: the
// new content goes to a temporary file beside it, is synced and renamed
// over the old one. Where no temporary file can be made there, the file is
// written in place, with its space reserved first and the overwritten part
// put back on failure.
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "toolkit/qt/file_io_posix.h"
#include "toolkit/qt/posix_fd.h"

namespace kestara {
namespace {

constexpr int kMaxLinkHops = 40;  // as the kernel's own limit

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The entry a write lands on: links followed to their end, which may not
// exist yet. Nothing for a loop of links or a path that cannot be looked at.
std::optional<std::string> FollowLinks(std::string path) {
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    struct stat entry {};
    if (::lstat(path.c_str(), &entry) != 0) {
      if (errno == ENOENT) return path;
      return std::nullopt;
    }
    if (!S_ISLNK(entry.st_mode)) return path;
    std::string target(PATH_MAX, '\0');
    const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= target.size()) return std::nullopt;
    target.resize(static_cast<std::size_t>(length));
    path = target.front() == '/' ? target : DirectoryOf(path) + "/" + target;
  }
  return std::nullopt;
}

bool WriteAllAt(int fd, std::string_view bytes, off_t offset) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t wrote = ::pwrite(fd, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    done += static_cast<std::size_t>(wrote);
  }
  return true;
}

bool ReadAllAt(int fd, std::string& into, off_t offset) {
  std::size_t done = 0;
  while (done < into.size()) {
    const ssize_t got = ::pread(fd, into.data() + done, into.size() - done, offset + static_cast<off_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    done += static_cast<std::size_t>(got);
  }
  return true;
}

struct TemporaryFile {
  PosixFd fd;
  std::string path;
};

// A new, empty file in `directory`; created with the usual mode so that a
// new file gets the permissions the umask gives.
std::optional<TemporaryFile> CreateTemporaryIn(const std::string& directory) {
  const auto seed = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
  for (unsigned attempt = 0; attempt < 100; ++attempt) {
    char name[64];
    std::snprintf(name, sizeof name, "/.kestara-save-%d-%llx.tmp", static_cast<int>(::getpid()), seed + attempt);
    std::string path = directory + name;
    PosixFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (fd.valid()) return TemporaryFile{std::move(fd), std::move(path)};
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

bool SyncDirectory(const std::string& directory) {
  PosixFd fd(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return fd.valid() && ::fsync(fd.get()) == 0;
}

enum class Outcome { Replaced, Failed, NotHere };

// Extended attributes, access control lists among them. File capabilities
// are left behind, as any write to the file would drop them.
bool CopyAttributes(const std::string& from, int to) {
  ssize_t size = ::llistxattr(from.c_str(), nullptr, 0);
  if (size < 0) return errno == ENOTSUP;  // a file system without them
  std::string names(static_cast<std::size_t>(size), '\0');
  size = ::llistxattr(from.c_str(), names.data(), names.size());
  if (size < 0) return false;
  names.resize(static_cast<std::size_t>(size));
  for (std::size_t at = 0; at < names.size(); at += std::strlen(names.c_str() + at) + 1) {
    const char* name = names.c_str() + at;
    if (std::strcmp(name, "security.capability") == 0) continue;
    const ssize_t length = ::lgetxattr(from.c_str(), name, nullptr, 0);
    if (length < 0) return false;
    std::string value(static_cast<std::size_t>(length), '\0');
    const ssize_t got = ::lgetxattr(from.c_str(), name, value.data(), value.size());
    if (got < 0 || ::fsetxattr(to, name, value.data(), static_cast<std::size_t>(got), 0) != 0) return false;
  }
  return true;
}

// Gives the temporary file the old file's owner, attributes and mode;
// false when it cannot have them.
bool TakeOver(int fd, const std::string& target, const struct stat& old) {
  struct stat now {};
  if (::fstat(fd, &now) != 0) return false;
  // Owner first: a change of owner clears the set-id bits that the mode then restores.
  if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) && ::fchown(fd, old.st_uid, old.st_gid) != 0) {
    return false;
  }
  ::fremovexattr(fd, "system.posix_acl_access");  // one inherited from the directory is not the file's
  if (!CopyAttributes(target, fd)) return false;
  return ::fchmod(fd, old.st_mode & 07777) == 0;
}

// NotHere when the temporary file cannot stand in for the old one: it
// cannot take its owner, mode or attributes, or cannot be renamed over it (a file
// mounted on its own, say). The old file is untouched unless Replaced.
Outcome ReplaceThroughTemporary(TemporaryFile& temporary, const std::string& target, const struct stat* old,
                                std::string_view bytes) {
  const int fd = temporary.fd.get();
  if (old != nullptr && !TakeOver(fd, target, *old)) return Outcome::NotHere;
  // Every step is checked: a full disk may only show at the sync or the close.
  if (!WriteAllAt(fd, bytes, 0) || ::fsync(fd) != 0 || !temporary.fd.Close()) return Outcome::Failed;
  if (::rename(temporary.path.c_str(), target.c_str()) != 0) return Outcome::NotHere;
  temporary.path.clear();              // it is the file now
  SyncDirectory(DirectoryOf(target));  // the rename is done; this only makes it last
  return Outcome::Replaced;
}

// Space is reserved before the first byte changes, so a full disk refuses
// the write with the old content whole. Where nothing can be reserved (a
// file system without it, a size limit that only writes meet), the part
// about to be overwritten is kept and put back when a write fails.
bool WriteInPlace(const std::string& target, std::string_view bytes) {
  PosixFd fd(::open(target.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat entry {};
  if (!fd.valid() || ::fstat(fd.get(), &entry) != 0 || !S_ISREG(entry.st_mode)) return false;
  const off_t newSize = static_cast<off_t>(bytes.size());
  if (newSize > 0 && ::fallocate(fd.get(), FALLOC_FL_KEEP_SIZE, 0, newSize) != 0 && errno != EOPNOTSUPP &&
      errno != ENOSYS) {
    return false;
  }
  std::string overwritten(static_cast<std::size_t>(std::min(entry.st_size, newSize)), '\0');
  if (!ReadAllAt(fd.get(), overwritten, 0)) return false;
  if (!WriteAllAt(fd.get(), bytes, 0) || ::fsync(fd.get()) != 0) {
    WriteAllAt(fd.get(), overwritten, 0);
    (void)!::ftruncate(fd.get(), entry.st_size);  // drops what the new bytes added
    ::fsync(fd.get());
    return false;
  }
  // Only shortening is left, which needs no space.
  return ::ftruncate(fd.get(), newSize) == 0 && ::fsync(fd.get()) == 0;
}

}  // namespace

bool ReplaceFileContent(const std::string& path, std::string_view bytes) {
  const std::optional<std::string> target = FollowLinks(path);
  if (!target) return false;
  struct stat old {};
  const bool exists = ::lstat(target->c_str(), &old) == 0;
  // Never replace a directory, a device or a pipe with a plain file.
  if (exists && !S_ISREG(old.st_mode)) return false;
  // A file we may not write is not replaced either, though the directory
  // would let a rename do it.
  if (exists && ::faccessat(AT_FDCWD, target->c_str(), W_OK, AT_EACCESS) != 0) return false;

  Outcome outcome = Outcome::NotHere;
  if (std::optional<TemporaryFile> temporary = CreateTemporaryIn(DirectoryOf(*target))) {
    outcome = ReplaceThroughTemporary(*temporary, *target, exists ? &old : nullptr, bytes);
    if (!temporary->path.empty()) ::unlink(temporary->path.c_str());
  }
  if (outcome == Outcome::NotHere) return exists && WriteInPlace(*target, bytes);
  return outcome == Outcome::Replaced;
}

}  // namespace kestara
