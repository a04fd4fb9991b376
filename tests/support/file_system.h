// Real file systems in tests: mounts undone when the test ends, a file
// system filled to the last byte, and file access as another user.
#pragma once

#include <sys/fsuid.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace kestara::test {

inline bool IsRoot() { return ::geteuid() == 0; }

// A mount that is undone when the test ends; root only.
class Mount {
 public:
  Mount(const std::filesystem::path& source, const std::filesystem::path& target, const char* type, unsigned long flags,
        const char* data)
      : target_(target), ok_(::mount(source.c_str(), target.c_str(), type, flags, data) == 0) {}
  ~Mount() {
    if (ok_) ::umount2(target_.c_str(), MNT_DETACH);
  }
  Mount(const Mount&) = delete;
  Mount& operator=(const Mount&) = delete;
  bool ok() const { return ok_; }
  // Makes a bind mount read-only; even root cannot write through it.
  bool MakeReadOnly() {
    return ok_ && ::mount(nullptr, target_.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  }

 private:
  std::filesystem::path target_;
  bool ok_;
};

// Writes a file until the file system has no byte left.
inline void FillUp(const std::filesystem::path& filler) {
  std::ofstream out(filler, std::ios::binary);
  const std::string block(4096, 'f');
  for (int i = 0; i < 1 << 20 && out; ++i) out.write(block.data(), static_cast<std::streamsize>(block.size()));
  out.close();
  std::ofstream tail(filler, std::ios::binary | std::ios::app);
  for (int i = 0; i < 4096 && tail; ++i) tail.put('f').flush();
}

// For root, whom permissions do not stop, file access on this thread is
// checked as the user "nobody" while this lives: a changed file-system
// user id drops root's power to override permissions, for this thread
// only. Anyone else is refused by the permissions already.
class AsNobody {
 public:
  AsNobody() {
    if (IsRoot()) {
      ::setfsgid(kNobody);
      ::setfsuid(kNobody);
    }
  }
  ~AsNobody() {
    if (IsRoot()) {
      ::setfsuid(0);
      ::setfsgid(0);
    }
  }
  AsNobody(const AsNobody&) = delete;
  AsNobody& operator=(const AsNobody&) = delete;

 private:
  static constexpr uid_t kNobody = 65534;
};

}  // namespace kestara::test
