// The window class of every form: a borderless window that paints its
// background picture tiled from the top-left corner, raises its first
// activation once, gives edit and hyperlink boxes their colours, and takes
// the files dropped on it.
#pragma once

#include "toolkit/win32/windows_api.h"

namespace kestara::win32 {

constexpr wchar_t kFormClass[] = L"KestaraForm";

// Registers the class once; false when that failed.
bool RegisterFormClass();

// Dispatches a message taken from the queue: the window's keys (Esc, Enter,
// Tab) are answered first, and the pointer moving over a control counts as
// moving over its window.
void Dispatch(const MSG& message);

// Asks a waiting event loop to look at the forms again.
void WakeEventLoop();

// The last window went. When the next pump finds a handler on the stack
// (a fade or an exchange waiting) and still no window, the program ends
// there with code 0: the handler does not go on with no window left.
void EndWithTheLastWindow();

}  // namespace kestara::win32
