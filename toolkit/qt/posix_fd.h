// An open POSIX file descriptor, closed when it goes.
#pragma once

#include <unistd.h>

#include <utility>

namespace kestara {

class PosixFd {
 public:
  explicit PosixFd(int fd = -1) : fd_(fd) {}
  ~PosixFd() {
    if (fd_ >= 0) ::close(fd_);
  }
  PosixFd(PosixFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  PosixFd& operator=(PosixFd&& other) noexcept {
    if (this != &other) {
      if (fd_ >= 0) ::close(fd_);
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }
  PosixFd(const PosixFd&) = delete;
  PosixFd& operator=(const PosixFd&) = delete;

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes now; false when the close reports an error (e.g. a late write error).
  bool Close() { return fd_ < 0 || ::close(std::exchange(fd_, -1)) == 0; }

 private:
  int fd_;
};

}  // namespace kestara
