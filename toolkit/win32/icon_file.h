// Icons from .ico file bytes.
#pragma once

#include "toolkit/win32/windows_api.h"

#include "toolkit/toolkit.h"

namespace kestara::win32 {

// An icon the program owns; destroyed with it.
class Icon {
 public:
  Icon() = default;
  // The entry of the file that best fits `size` × `size` pixels: that size
  // with the most colours, else the nearest larger, else the largest. An
  // empty icon when the bytes are no icon file.
  static Icon FromIcoBytes(const Bytes& bytes, int size);
  ~Icon();
  Icon(Icon&& other) noexcept;
  Icon& operator=(Icon&& other) noexcept;
  Icon(const Icon&) = delete;
  Icon& operator=(const Icon&) = delete;

  HICON get() const { return icon_; }
  bool empty() const { return icon_ == nullptr; }

 private:
  explicit Icon(HICON icon) : icon_(icon) {}
  HICON icon_ = nullptr;
};

}  // namespace kestara::win32
