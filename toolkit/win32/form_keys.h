// The keys a window answers before its controls see them: Esc, Enter and
// Space as toolkit/form_keys.h says, Tab and Shift+Tab along the Tab chain.
#pragma once

#include "toolkit/win32/windows_api.h"

namespace kestara::win32 {

// True when the key message was taken.
bool AnswerFormKey(const MSG& message);

// True while Tab moves the focus (picture buttons then show a frame).
bool FocusCameByTab();

}  // namespace kestara::win32
