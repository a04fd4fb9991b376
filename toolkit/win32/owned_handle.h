// Ownership of a kernel handle (files, mostly).
#pragma once

#include "toolkit/win32/windows_api.h"

#include <utility>

namespace kestara::win32 {

// Holds one kernel handle and closes it when destroyed or moved over; an owner that was moved from
// holds INVALID_HANDLE_VALUE.
class OwnedHandle {
 public:
  OwnedHandle() = default;
  explicit OwnedHandle(HANDLE handle) : handle_(handle) {}
  ~OwnedHandle() { Close(); }
  OwnedHandle(OwnedHandle&& other) noexcept : handle_(std::exchange(other.handle_, INVALID_HANDLE_VALUE)) {}
  OwnedHandle& operator=(OwnedHandle&& other) noexcept {
    if (this != &other) {
      Close();
      handle_ = std::exchange(other.handle_, INVALID_HANDLE_VALUE);
    }
    return *this;
  }
  OwnedHandle(const OwnedHandle&) = delete;
  OwnedHandle& operator=(const OwnedHandle&) = delete;

  HANDLE get() const { return handle_; }
  // Both INVALID_HANDLE_VALUE and null count as no handle, since some Win32 calls fail with one
  // and some with the other.
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
  // False when closing failed (a write may only fail there).
  bool Close() {
    if (!valid()) return true;
    // The handle is given up before CloseHandle runs, so a failed close is never tried twice.
    return CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE)) != 0;
  }

 private:
  HANDLE handle_ = INVALID_HANDLE_VALUE;
};

}  // namespace kestara::win32
