// The frames of animated pictures, decoded by GDI+, which composes each
// frame over the ones before it as the picture says.
#include "toolkit/win32/pictures.h"

#include <objidl.h>
#include <gdiplus.h>
#include <shlwapi.h>

#include <algorithm>
#include <cstring>

namespace kestara::win32 {
namespace {

namespace gp = Gdiplus::DllExports;

// GDI+ for the whole process, started at the first decoding.
bool GdiplusReady() {
  // GDI+ is started only on first use, and its token is kept nowhere, so GDI+ runs until the
  // process ends. A failed start makes every later decoding return no frames.
  static const bool ready = [] {
    ULONG_PTR token = 0;
    Gdiplus::GdiplusStartupInput input;
    return Gdiplus::GdiplusStartup(&token, &input, nullptr) == Gdiplus::Ok;
  }();
  return ready;
}

struct Stream {
  // Null when the stream could not be made; DecodeFrames then returns no frames.
  IStream* p = nullptr;
  explicit Stream(const Bytes& bytes)
      : p(SHCreateMemStream(reinterpret_cast<const BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()))) {}
  ~Stream() {
    if (p) p->Release();
  }
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;
};

struct Image {
  Gdiplus::GpBitmap* p = nullptr;
  ~Image() {
    if (p) gp::GdipDisposeImage(p);
  }
};

// The frame dimension of animations (FrameDimensionTime), spelt out so
// that no library has to provide it.
constexpr GUID kTimeDimension{0x6aedbd6d, 0x3fb5, 0x418a, {0x83, 0xa6, 0x7f, 0x45, 0x22, 0x9d, 0xc8, 0x72}};

// Browsers and Qt alike take delays under 20 ms for 100 ms.
constexpr int kShortestDelay = 20;
constexpr int kStandInDelay = 100;

std::vector<int> Delays(Gdiplus::GpBitmap* image, UINT frames) {
  std::vector<int> delays(frames, kStandInDelay);
  UINT size = 0;
  if (gp::GdipGetPropertyItemSize(image, PropertyTagFrameDelay, &size) != Gdiplus::Ok || size == 0) return delays;
  // One extra max_align_t element rounds the buffer up to at least size bytes, suitably aligned
  // for PropertyItem.
  std::vector<std::max_align_t> buffer(size / sizeof(std::max_align_t) + 1);
  auto* item = reinterpret_cast<Gdiplus::PropertyItem*>(buffer.data());
  if (gp::GdipGetPropertyItem(image, PropertyTagFrameDelay, size, item) != Gdiplus::Ok) return delays;
  // Reads as many 32-bit delays as both the property length and the frame count allow.
  const UINT count = std::min<UINT>(frames, item->length / sizeof(UINT32));
  for (UINT i = 0; i < count; ++i) {
    UINT32 hundredths = 0;
    std::memcpy(&hundredths, static_cast<const char*>(item->value) + i * sizeof hundredths, sizeof hundredths);
    // Delays are hundredths of a second, capped at 100000 before multiplying so the int cannot
    // overflow. A value of 5 becomes 50 ms; a value of 1 becomes 10 ms, which is under 20 and so
    // becomes 100 ms.
    const int ms = static_cast<int>(std::min<UINT32>(hundredths, 100000)) * 10;
    delays[i] = ms < kShortestDelay ? kStandInDelay : ms;
  }
  return delays;
}

// The active frame as a top-down 32-bit DIB with premultiplied alpha.
Picture CopyActiveFrame(Gdiplus::GpBitmap* image, UINT width, UINT height) {
  const Gdiplus::GpRect area(0, 0, static_cast<INT>(width), static_cast<INT>(height));
  Gdiplus::BitmapData data{};
  if (gp::GdipBitmapLockBits(image, &area, Gdiplus::ImageLockModeRead, PixelFormat32bppPARGB, &data) != Gdiplus::Ok)
    return Picture();
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = static_cast<LONG>(width);
  // The negative height makes the DIB top-down, matching the order of the locked rows.
  info.bmiHeader.biHeight = -static_cast<LONG>(height);
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap) {
    for (UINT y = 0; y < height; ++y)
      std::memcpy(static_cast<char*>(bits) + static_cast<size_t>(y) * width * 4,
                  static_cast<const char*>(data.Scan0) + static_cast<ptrdiff_t>(y) * data.Stride, width * 4);
  }
  gp::GdipBitmapUnlockBits(image, &data);
  return bitmap ? Picture::Adopt(bitmap) : Picture();
}

}  // namespace

std::vector<Frame> DecodeFrames(const Bytes& bytes) {
  std::vector<Frame> frames;
  if (bytes.empty() || !GdiplusReady()) return frames;
  const Stream stream(bytes);
  Image image;
  if (!stream.p || gp::GdipCreateBitmapFromStream(stream.p, &image.p) != Gdiplus::Ok) return frames;
  UINT width = 0;
  UINT height = 0;
  if (gp::GdipGetImageWidth(image.p, &width) != Gdiplus::Ok || gp::GdipGetImageHeight(image.p, &height) != Gdiplus::Ok ||
      width == 0 || height == 0)
    return frames;
  const GUID time = kTimeDimension;
  UINT count = 0;
  // An image without the time dimension, such as a still picture, counts as one frame.
  if (gp::GdipImageGetFrameCount(image.p, &time, &count) != Gdiplus::Ok || count == 0) count = 1;
  const std::vector<int> delays = Delays(image.p, count);
  for (UINT i = 0; i < count; ++i) {
    // Selection is skipped for a single frame. A failed selection or copy ends the list with the
    // frames made so far.
    if (count > 1 && gp::GdipImageSelectActiveFrame(image.p, &time, i) != Gdiplus::Ok) break;
    Picture picture = CopyActiveFrame(image.p, width, height);
    if (picture.empty()) break;
    frames.push_back(Frame{std::move(picture), delays[i]});
  }
  return frames;
}

}  // namespace kestara::win32
