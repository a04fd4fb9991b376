/*
 * Decodes image-file bytes with OLE's picture loader into a GDI bitmap that the Picture owns, and
 * draws it at its size on the screen. FromBytes copies the bytes into global memory and reads them
 * through a stream. It keeps a DIB-section copy of the bitmap and marks BMP snapshots made at the
 * screen's resolution so that they stay unscaled. shownBitmap makes the scaled, smoothed copy on
 * first use. DrawPicture and TilePicture copy that scaled bitmap, while BlendPicture stretches the
 * original with its alpha.
 */
#include "toolkit/win32/pictures.h"

#include <objidl.h>
#include <ocidl.h>
#include <olectl.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "toolkit/win32/gdi_objects.h"
#include "toolkit/win32/screen_scale.h"

namespace kestara::win32 {
namespace {

// Releases the held COM pointer when the scope ends, so each early return in FromBytes drops what
// it has already obtained.
template <typename T>
struct Released {
  T* p = nullptr;
  ~Released() {
    if (p) p->Release();
  }
};

// Declared before the stream and the picture, this is destroyed after them, so the global block
// outlives both.
struct GlobalMemory {
  HGLOBAL h = nullptr;
  ~GlobalMemory() {
    if (h) GlobalFree(h);
  }
};

// A BMP file that says it was made at the screen's resolution: a snapshot
// of the screen, shown pixel for pixel.
bool MadeAtScreenResolution(const Bytes& bytes) {
  constexpr std::size_t kResolutionAt = 14 + 24;  // file header, then biXPelsPerMeter
  // At 96 DPI pictures are not scaled, so no check is needed. Bytes too short to hold the field,
  // or not starting with the BMP signature, are no snapshot.
  if (ScreenDpi() == 96 || bytes.size() < kResolutionAt + 4 || bytes.compare(0, 2, "BM") != 0) return false;
  std::int32_t perMetre = 0;
  std::memcpy(&perMetre, bytes.data() + kResolutionAt, sizeof perMetre);
  // Within two of the screen's value counts as a match: at 144 DPI that value is 5669, so 5667 to
  // 5671 pass.
  return std::abs(perMetre - ScreenPixelsPerMetre()) <= 2;
}

}  // namespace

Picture Picture::FromBytes(const Bytes& bytes) {
  if (bytes.empty()) return Picture();
  GlobalMemory memory{GlobalAlloc(GMEM_MOVEABLE, bytes.size())};
  if (!memory.h) return Picture();
  void* at = GlobalLock(memory.h);
  if (!at) return Picture();
  std::memcpy(at, bytes.data(), bytes.size());
  GlobalUnlock(memory.h);
  Released<IStream> stream;
  // FALSE means the stream does not free the block when it is released; GlobalMemory does.
  if (FAILED(CreateStreamOnHGlobal(memory.h, FALSE, &stream.p))) return Picture();
  Released<IPicture> picture;
  if (FAILED(OleLoadPicture(stream.p, static_cast<LONG>(bytes.size()), FALSE, IID_IPicture,
                            reinterpret_cast<void**>(&picture.p)))) {
    return Picture();
  }
  OLE_HANDLE handle = 0;
  SHORT type = PICTYPE_NONE;
  // Only bitmaps are kept; an icon, a metafile or a failed query gives an empty picture.
  if (FAILED(picture.p->get_Type(&type)) || type != PICTYPE_BITMAP || FAILED(picture.p->get_Handle(&handle))) {
    return Picture();
  }
  // The picture object owns its bitmap; the program keeps a copy of its own.
  HANDLE copy =
      CopyImage(reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(handle)), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
  // Sizes of 0, 0 keep the bitmap's size, and LR_CREATEDIBSECTION makes the copy a DIB section.
  if (!copy) return Picture();
  Picture result(static_cast<HBITMAP>(copy));
  result.screenPixels_ = MadeAtScreenResolution(bytes);
  return result;
}

// At 144 DPI a width of 100 shows as 150; a snapshot keeps 100.
int Picture::shownWidth() const { return screenPixels_ ? width_ : ToScreen(width_); }

int Picture::shownHeight() const { return screenPixels_ ? height_ : ToScreen(height_); }

Picture::Picture(HBITMAP bitmap) : bitmap_(bitmap) {
  BITMAP info{};
  if (GetObjectW(bitmap_, sizeof info, &info) != 0) {
    width_ = info.bmWidth;
    height_ = info.bmHeight;
  }
}

Picture::~Picture() {
  if (bitmap_) DeleteObject(bitmap_);
  if (shown_) DeleteObject(shown_);
}

HBITMAP Picture::shownBitmap() const {
  const int width = shownWidth();
  const int height = shownHeight();
  // Nothing is scaled when the picture is empty or its shown size equals its real size, as at 96
  // DPI; no copy is made then.
  if (!bitmap_ || (width == width_ && height == height_)) return bitmap_;
  if (shown_) return shown_;
  HDC screen = GetDC(nullptr);
  shown_ = CreateCompatibleBitmap(screen, width, height);
  ReleaseDC(nullptr, screen);
  // When the scaled bitmap cannot be made, the unscaled one is returned.
  if (!shown_) return bitmap_;
  const MemoryDc source(nullptr, bitmap_);
  const MemoryDc target(nullptr, shown_);
  // Smoothed, as a scaled skin should look; the brush origin must be set again after HALFTONE.
  SetStretchBltMode(target.dc, HALFTONE);
  SetBrushOrgEx(target.dc, 0, 0, nullptr);
  StretchBlt(target.dc, 0, 0, width, height, source.dc, 0, 0, width_, height_, SRCCOPY);
  return shown_;
}

// Leaves other empty, so its destructor deletes neither bitmap.
Picture::Picture(Picture&& other) noexcept
    : bitmap_(std::exchange(other.bitmap_, nullptr)),
      width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)),
      screenPixels_(std::exchange(other.screenPixels_, false)),
      shown_(std::exchange(other.shown_, nullptr)) {}

Picture& Picture::operator=(Picture&& other) noexcept {
  // Without this check, a self-move would delete the bitmaps and then take them over.
  if (this != &other) {
    if (bitmap_) DeleteObject(bitmap_);
    if (shown_) DeleteObject(shown_);
    bitmap_ = std::exchange(other.bitmap_, nullptr);
    shown_ = std::exchange(other.shown_, nullptr);
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
    screenPixels_ = std::exchange(other.screenPixels_, false);
  }
  return *this;
}

void DrawPicture(HDC dc, const Picture& picture, int x, int y) {
  if (picture.empty()) return;
  const MemoryDc source(dc, picture.shownBitmap());
  BitBlt(dc, x, y, picture.shownWidth(), picture.shownHeight(), source.dc, 0, 0, SRCCOPY);
}

void TilePicture(HDC dc, const Picture& picture, const RECT& area) {
  // A zero shown size would keep the loops from advancing.
  if (picture.empty() || picture.shownWidth() <= 0 || picture.shownHeight() <= 0) return;
  // Each tile steps by the shown size. The last row and column are drawn whole and reach past the
  // area's edge unless the dc clips them.
  for (int y = area.top; y < area.bottom; y += picture.shownHeight())
    for (int x = area.left; x < area.right; x += picture.shownWidth()) DrawPicture(dc, picture, x, y);
}

void BlendPicture(HDC dc, const Picture& picture) {
  if (picture.empty()) return;
  const MemoryDc source(dc, picture.bitmap());
  // Source over at full constant opacity, with per-pixel alpha taken from the bitmap, which must
  // be premultiplied.
  const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  // Stretches the unscaled bitmap from its own size to the shown size, at the dc's top left
  // corner.
  AlphaBlend(dc, 0, 0, picture.shownWidth(), picture.shownHeight(), source.dc, 0, 0, picture.width(),
             picture.height(), blend);
}

}  // namespace kestara::win32
