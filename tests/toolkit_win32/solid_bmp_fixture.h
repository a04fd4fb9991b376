// Pictures of one colour as BMP file bytes, so that a test can tell by a
// pixel which picture a control shows.
#pragma once

#include "toolkit/win32/windows_api.h"

#include <cstdint>

#include "toolkit/toolkit.h"

namespace kestara::test {

inline void PutLittleEndian32(Bytes& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A 24-bit BMP file of one colour.
inline Bytes SolidBmp(int width, int height, COLORREF colour) {
  const int stride = (width * 3 + 3) & ~3;
  Bytes bmp = "BM";
  PutLittleEndian32(bmp, static_cast<std::uint32_t>(54 + stride * height));
  PutLittleEndian32(bmp, 0);
  PutLittleEndian32(bmp, 54);
  PutLittleEndian32(bmp, 40);
  PutLittleEndian32(bmp, static_cast<std::uint32_t>(width));
  PutLittleEndian32(bmp, static_cast<std::uint32_t>(height));
  PutLittleEndian32(bmp, 1 | (24 << 16));
  for (int i = 0; i < 6; ++i) PutLittleEndian32(bmp, 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      bmp.push_back(static_cast<char>(GetBValue(colour)));
      bmp.push_back(static_cast<char>(GetGValue(colour)));
      bmp.push_back(static_cast<char>(GetRValue(colour)));
    }
    bmp.append(static_cast<size_t>(stride - width * 3), '\0');
  }
  return bmp;
}

}  // namespace kestara::test
