#include "toolkit/win32/bmp_file.h"

#include <cstring>

#include "toolkit/win32/gdi_objects.h"
#include "toolkit/win32/screen_scale.h"

namespace kestara::win32 {
namespace {

struct ScreenDc {
  HDC dc = GetDC(nullptr);
  ScreenDc() = default;
  ~ScreenDc() {
    if (dc) ReleaseDC(nullptr, dc);
  }
  ScreenDc(const ScreenDc&) = delete;
  ScreenDc& operator=(const ScreenDc&) = delete;
};

struct DibSection {
  void* bits = nullptr;
  HBITMAP bitmap = nullptr;
  // Set in the body: CreateDIBSection writes `bits`, which must be
  // initialised first.
  DibSection(HDC dc, const BITMAPINFO& info) {
    bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  }
  ~DibSection() {
    if (bitmap) DeleteObject(bitmap);
  }
  DibSection(const DibSection&) = delete;
  DibSection& operator=(const DibSection&) = delete;
};

}  // namespace

Bytes ScreenAreaBmp(const RECT& area) {
  const LONG width = area.right - area.left;
  const LONG height = area.bottom - area.top;
  if (width <= 0 || height <= 0) return {};
  // Bottom-up rows of 24 bits, each padded to four bytes: the layout of
  // the file's pixel array, so the section's bits are copied as they are.
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  // Made at the screen's resolution: shown again pixel for pixel.
  info.bmiHeader.biXPelsPerMeter = ScreenPixelsPerMetre();
  info.bmiHeader.biYPelsPerMeter = ScreenPixelsPerMetre();
  const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
  const std::size_t pixelBytes = stride * static_cast<std::size_t>(height);
  info.bmiHeader.biSizeImage = static_cast<DWORD>(pixelBytes);

  const ScreenDc screen;
  const DibSection section(screen.dc, info);
  if (!screen.dc || !section.bitmap || !section.bits) return {};
  {
    const MemoryDc memory(screen.dc, section.bitmap);
    if (!memory.dc || !BitBlt(memory.dc, 0, 0, width, height, screen.dc, area.left, area.top, SRCCOPY | CAPTUREBLT))
      return {};
  }
  GdiFlush();  // the section's bits are complete only after the flush

  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;  // "BM"
  file.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
  file.bfSize = static_cast<DWORD>(file.bfOffBits + pixelBytes);
  Bytes bytes(file.bfSize, '\0');
  std::memcpy(bytes.data(), &file, sizeof file);
  std::memcpy(bytes.data() + sizeof file, &info.bmiHeader, sizeof(BITMAPINFOHEADER));
  std::memcpy(bytes.data() + file.bfOffBits, section.bits, pixelBytes);
  return bytes;
}

}  // namespace kestara::win32
