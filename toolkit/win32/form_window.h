// The window class of every form: a borderless window that paints its
// background picture tiled from the top-left corner.
#pragma once

#include "toolkit/win32/windows_api.h"

namespace kestara::win32 {

constexpr wchar_t kFormClass[] = L"KestaraForm";

// Registers the class once; false when that failed.
bool RegisterFormClass();

// Dispatches a message taken from the queue; Esc closes its window first.
void Dispatch(const MSG& message);

// Asks a waiting event loop to look at the forms again.
void WakeEventLoop();

}  // namespace kestara::win32
