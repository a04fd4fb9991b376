#include "toolkit/win32/screen_scale.h"

#include "toolkit/win32/windows_api.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace kestara::win32 {
namespace {

constexpr int kLayoutDpi = 96;

int ReadScreenDpi() {
  SetProcessDPIAware();
  HDC screen = GetDC(nullptr);
  const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 0;
  if (screen) ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : kLayoutDpi;
}

// Rounded half away from zero, and held within int: the program may write
// any number to a position.
int Scaled(int value, int by, int per) {
  const std::int64_t product = static_cast<std::int64_t>(value) * by;
  const std::int64_t half = product < 0 ? -per / 2 : per / 2;
  return static_cast<int>(std::clamp<std::int64_t>((product + half) / per, INT_MIN, INT_MAX));
}

}  // namespace

int ScreenDpi() {
  static const int dpi = ReadScreenDpi();
  return dpi;
}

int ToScreen(int layout) { return Scaled(layout, ScreenDpi(), kLayoutDpi); }

int FromScreen(int screen) { return Scaled(screen, kLayoutDpi, ScreenDpi()); }

int ScreenPixelsPerMetre() { return MulDiv(ScreenDpi(), 10000, 254); }

}  // namespace kestara::win32
