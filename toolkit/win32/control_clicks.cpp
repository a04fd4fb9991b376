/*
 * The pressed flag on the control record ties the two mouse handlers together: only a press that
 * set it lets the matching release run the click handler.
 */
#include "toolkit/win32/control_clicks.h"

#include "toolkit/handler_calls.h"
#include "toolkit/win32/form_registry.h"
#include "toolkit/win32/window_drag.h"

namespace kestara::win32 {

void PressForClick(HWND window, ControlRecord* control, LPARAM lParam) {
  if (DragsItsWindow(window, control)) {
    StartWindowDrag(window, lParam);
  } else if (control) {
    control->pressed = true;
    SetCapture(window);
  }
}

void ReleaseForClick(HWND window, ControlRecord* control, LPARAM lParam) {
  if (!control || !control->pressed) return;
  control->pressed = false;
  ReleaseCapture();
  RECT area{};
  GetClientRect(window, &area);
  // The casts go through short, so positions left of or above the client area, reported while the
  // mouse is captured, come out negative and fail PtInRect.
  const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
  if (PtInRect(&area, at)) CallHandler(control->onClick);
}

void PaintWith(HWND window, void (*paint)(HWND, HDC)) {
  PAINTSTRUCT painting;
  HDC dc = BeginPaint(window, &painting);
  paint(window, dc);
  EndPaint(window, &painting);
}

}  // namespace kestara::win32
