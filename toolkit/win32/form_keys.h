// The keys a window answers before its controls see them: Esc closes it,
// Enter clicks the focused push button or else the default button, Tab and
// Shift+Tab move the focus along the Tab chain.
#pragma once

#include "toolkit/win32/windows_api.h"

namespace kestara::win32 {

// True when the key message was taken.
bool AnswerFormKey(const MSG& message);

// True while Tab moves the focus (picture buttons then show a frame).
bool FocusCameByTab();

}  // namespace kestara::win32
