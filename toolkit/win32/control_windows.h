// The native child windows of the controls that have one so far: labels,
// buttons, edit boxes and combo boxes.
#pragma once

#include "toolkit/win32/windows_api.h"

#include "toolkit/form_def.h"

namespace kestara::win32 {

// The control's window in the form's window, with the id its notifications
// carry; null for kinds without a window of their own (yet).
HWND CreateControlWindow(const ControlDef& def, HWND parent, UINT_PTR id);

}  // namespace kestara::win32
