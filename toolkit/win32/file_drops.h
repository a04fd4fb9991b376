// Files dropped on a form window (WM_DROPFILES, for the windows of forms
// with a drop handler, which DragAcceptFiles marks at load).
#pragma once

#include "toolkit/win32/windows_api.h"

namespace kestara::win32 {

// Hands the first dropped file to the window's drop handler and releases
// the drop.
void TakeDroppedFiles(HWND window, HDROP drop);

}  // namespace kestara::win32
