// The mouse on the toolkit's own static controls (labels, picture boxes):
// a press captures the mouse and a release over the control is its click;
// a press on one that drags its window starts the drag instead. And the
// paint message of the toolkit's own controls.
#pragma once

#include "toolkit/win32/windows_api.h"

namespace kestara::win32 {

struct ControlRecord;

// WM_LBUTTONDOWN and WM_LBUTTONUP; lParam holds client coordinates.
void PressForClick(HWND window, ControlRecord* control, LPARAM lParam);
void ReleaseForClick(HWND window, ControlRecord* control, LPARAM lParam);

// WM_PAINT: paints the invalid part through BeginPaint and EndPaint.
void PaintWith(HWND window, void (*paint)(HWND, HDC));

}  // namespace kestara::win32
