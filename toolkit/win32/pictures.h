// Pictures decoded from image-file bytes (BMP, GIF, JPEG, ICO) into GDI
// bitmaps the program owns, and the frames of animated pictures.
#pragma once

#include "toolkit/win32/windows_api.h"

#include <vector>

#include "toolkit/toolkit.h"

namespace kestara::win32 {

class Picture {
 public:
  Picture() = default;
  // An empty picture when the bytes are no picture.
  static Picture FromBytes(const Bytes& bytes);
  // Takes over a bitmap.
  static Picture Adopt(HBITMAP bitmap) { return Picture(bitmap); }
  ~Picture();
  Picture(Picture&& other) noexcept;
  Picture& operator=(Picture&& other) noexcept;
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  HBITMAP bitmap() const { return bitmap_; }
  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return bitmap_ == nullptr; }
  // The size on the screen: scaled with the windows, except for a picture
  // of the screen itself (a snapshot), whose pixels are the screen's.
  int shownWidth() const;
  int shownHeight() const;
  // The picture at its shown size, smoothed; scaled once, when first asked for.
  HBITMAP shownBitmap() const;

 private:
  explicit Picture(HBITMAP bitmap);
  HBITMAP bitmap_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  bool screenPixels_ = false;
  mutable HBITMAP shown_ = nullptr;  // scaled; null until asked for, or when the size is the same
};

// Draws the picture at its shown size with its top left corner at x, y.
void DrawPicture(HDC dc, const Picture& picture, int x, int y);
// Tiles the area with the picture, from its top left corner.
void TilePicture(HDC dc, const Picture& picture, const RECT& area);
// Draws a picture with premultiplied alpha over what the dc holds.
void BlendPicture(HDC dc, const Picture& picture);

// One picture of an animation, as shown (earlier frames composed under it),
// in 32 bits with premultiplied alpha, drawn by AlphaBlend.
struct Frame {
  Picture image;
  int delay = 0;  // milliseconds until the next frame
};

// Every frame of the picture in the bytes: one for a still picture, none
// when the bytes are no picture.
std::vector<Frame> DecodeFrames(const Bytes& bytes);

}  // namespace kestara::win32
