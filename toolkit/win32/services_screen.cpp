// The primary screen's size, and snapshots of what the screen shows in a
// window's or control's rectangle.
#include "toolkit/toolkit.h"
#include "toolkit/win32/bmp_file.h"
#include "toolkit/win32/screen_scale.h"

namespace kestara {

int ScreenWidth() { return win32::FromScreen(GetSystemMetrics(SM_CXSCREEN)); }

int ScreenHeight() { return win32::FromScreen(GetSystemMetrics(SM_CYSCREEN)); }

Bytes SnapshotArea(Handle handle) {
  HWND window = reinterpret_cast<HWND>(handle);
  RECT area{};
  if (handle == 0 || !IsWindow(window) || !GetWindowRect(window, &area)) return {};
  return win32::ScreenAreaBmp(area);
}

}  // namespace kestara
