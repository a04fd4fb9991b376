// Dragging a window by its labels and picture boxes: where the form allows
// it, a press on one without a click handler moves the window as a press
// on its background (a caption bar) does, also where the control lies over
// another control.
#pragma once

#include "toolkit/win32/windows_api.h"

namespace kestara::win32 {

struct ControlRecord;

bool DragsItsWindow(HWND control, const ControlRecord* record);

// Hands the press at lParam (the control's client coordinates) to the
// control's window as a press on a caption bar.
void StartWindowDrag(HWND control, LPARAM lParam);

}  // namespace kestara::win32
