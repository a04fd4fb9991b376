/*
 * Decides whether a press on a control drags its window, and turns that press into a caption press
 * on the top-level window.
 */
#include "toolkit/win32/window_drag.h"

#include "toolkit/win32/form_registry.h"

namespace kestara::win32 {

bool DragsItsWindow(HWND control, const ControlRecord* record) {
  const FormRecord* form = FindFormOfWindow(GetParent(control));
  return record && !record->onClick && form && form->def.dragAnywhere;
}

void StartWindowDrag(HWND control, LPARAM lParam) {
  POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
  ClientToScreen(control, &at);
  // Capture is released first so that the system's move loop can take the mouse.
  ReleaseCapture();
  SendMessageW(GetAncestor(control, GA_ROOT), WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(at.x, at.y));
}

}  // namespace kestara::win32
