// Pictures decoded from image-file bytes (BMP, GIF, JPEG, ICO) into GDI
// bitmaps the program owns.
#pragma once

#include "toolkit/win32/windows_api.h"

#include "toolkit/toolkit.h"

namespace kestara::win32 {

class Picture {
 public:
  Picture() = default;
  // An empty picture when the bytes are no picture.
  static Picture FromBytes(const Bytes& bytes);
  ~Picture();
  Picture(Picture&& other) noexcept;
  Picture& operator=(Picture&& other) noexcept;
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  HBITMAP bitmap() const { return bitmap_; }
  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return bitmap_ == nullptr; }

 private:
  explicit Picture(HBITMAP bitmap);
  HBITMAP bitmap_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace kestara::win32
