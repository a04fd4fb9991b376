// The Tab chain of a window: the controls that take the focus, row by row
// (top, then left, as placed in the definition), the title-bar glyphs last.
#pragma once

#include "toolkit/win32/windows_api.h"

namespace kestara::win32 {

struct FormRecord;

// The visible, enabled stop after (or before) the window that has the
// focus, wrapping round; null when there is none.
HWND NextTabStop(const FormRecord& form, HWND focus, bool forward);

}  // namespace kestara::win32
