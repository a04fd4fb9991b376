// The window class of picture boxes: a still or animated picture at its
// natural size over what lies beneath the box (or its back colour).
#pragma once

#include "toolkit/win32/windows_api.h"

namespace kestara::win32 {

constexpr wchar_t kPictureBoxClass[] = L"KestaraPictureBox";

// Registers the class once; false when that failed.
bool RegisterPictureBoxClass();

// Starts the animation of a box being shown, pauses it for one hidden.
void PlayPictureBox(HWND window, bool shown);

}  // namespace kestara::win32
