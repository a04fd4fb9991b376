// The window class of picture buttons: one of four images by state
// (normal, hover, pressed, disabled), clicked by a release over it, or by
// Space or Enter when Tab has brought the focus to it.
#pragma once

#include "toolkit/win32/windows_api.h"

namespace kestara::win32 {

constexpr wchar_t kPictureButtonClass[] = L"KestaraPictureButton";

// Registers the class once; false when that failed.
bool RegisterPictureButtonClass();

}  // namespace kestara::win32
