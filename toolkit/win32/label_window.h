// The window class of labels: painted by the toolkit (background colour or
// tiled picture, text in its colour and alignment), clicked like a button.
#pragma once

#include "toolkit/win32/windows_api.h"

namespace kestara::win32 {

constexpr wchar_t kLabelClass[] = L"KestaraLabel";

// Registers the class once; false when that failed.
bool RegisterLabelClass();

}  // namespace kestara::win32
