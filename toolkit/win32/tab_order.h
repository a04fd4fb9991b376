// The window's Tab chain (toolkit/tab_chain.h) over its native windows.
#pragma once

#include "toolkit/win32/windows_api.h"

namespace kestara::win32 {

struct FormRecord;

// The visible, enabled stop after (or before) the window that has the
// focus, wrapping round; null when there is none.
HWND NextTabStop(const FormRecord& form, HWND focus, bool forward);

}  // namespace kestara::win32
