// BMP files of screen areas.
#pragma once

#include "toolkit/win32/windows_api.h"

#include "toolkit/toolkit.h"

namespace kestara::win32 {

// A 24-bit BMP file of what the screen shows in the rectangle (screen
// coordinates); empty when the rectangle is empty or the copy failed.
Bytes ScreenAreaBmp(const RECT& area);

}  // namespace kestara::win32
