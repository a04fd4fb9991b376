/*
 * Runs picture buttons as a small state machine over a ControlRecord. Moves, presses, releases and
 * capture changes set the state to normal, hover or pressed. Each change repaints at once, showing
 * the image for that state, or the normal image when that one is absent. Mouse capture lets the
 * button hear the pointer after it leaves. A click fires only on a release inside an enabled
 * button. A dotted frame appears only when the focus arrived by Tab.
 */
#include "toolkit/win32/picture_button.h"

#include "toolkit/handler_calls.h"
#include "toolkit/win32/accessible_names.h"
#include "toolkit/win32/control_clicks.h"
#include "toolkit/win32/form_keys.h"
#include "toolkit/win32/form_registry.h"
#include "toolkit/win32/gdi_objects.h"

namespace kestara::win32 {
namespace {

enum State { kNormal = 0, kHover = 1, kPressed = 2 };

ControlRecord* ButtonOf(HWND window) { return FindControlOfWindow(window, Kind::PictureButton); }

// The image for the state; the normal image stands in for any that is absent.
const Picture& ShownImage(const ControlRecord& button, bool enabled) {
  // A disabled button shows its disabled image whatever its hover or pressed state.
  const Picture* chosen = &button.images[kNormalImage];
  if (!enabled) {
    chosen = &button.images[kDisabledImage];
  } else if (button.state == kHover) {
    chosen = &button.images[kHoverImage];
  } else if (button.state == kPressed) {
    chosen = &button.images[kPressedImage];
  }
  return chosen->empty() ? button.images[kNormalImage] : *chosen;
}

void SetState(HWND window, ControlRecord& button, int state) {
  if (button.state == state) return;
  button.state = state;
  // RDW_UPDATENOW paints before returning, so a press shows even when a long handler follows.
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void Paint(HWND window, HDC dc) {
  RECT area{};
  GetClientRect(window, &area);
  // Black fills whatever the image leaves uncovered, such as a smaller image or an empty normal
  // image.
  FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  const ControlRecord* button = ButtonOf(window);
  if (!button) return;
  const Picture& image = ShownImage(*button, IsWindowEnabled(window) != FALSE);
  DrawPicture(dc, image, 0, 0);
  // The skin draws no focus; a frame shows where Tab has gone, and only then.
  if (button->focusShown) {
    const GdiObject pen(CreatePen(PS_DOT, 1, RGB(255, 255, 255)));
    const SelectedObject usePen(dc, pen.handle);
    const SelectedObject noFill(dc, GetStockObject(NULL_BRUSH));
    SetBkMode(dc, TRANSPARENT);
    Rectangle(dc, 0, 0, area.right, area.bottom);
  }
}

bool Inside(HWND window, LPARAM lParam) {
  RECT area{};
  GetClientRect(window, &area);
  // The coordinates are signed 16-bit values. The casts keep a pointer to the left of or above a
  // capturing button negative, so it counts as outside rather than near 65535.
  return PtInRect(&area, POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))}) != FALSE;
}

// The button keeps the mouse while the pointer is over it, so that it
// hears when the pointer leaves.
void Move(HWND window, WPARAM keys, LPARAM lParam) {
  ControlRecord* button = ButtonOf(window);
  if (!button) return;
  const bool leftDown = (keys & MK_LBUTTON) != 0;
  if (Inside(window, lParam)) {
    if (GetCapture() != window) SetCapture(window);
    // Coming back over the button with the left button still down shows it pressed again.
    SetState(window, *button, leftDown ? kPressed : kHover);
  } else {
    SetState(window, *button, kNormal);
    // Capture is kept while the left button is held, so a release outside still reaches Release.
    if (!leftDown && GetCapture() == window) ReleaseCapture();
  }
}

void Press(HWND window) {
  ControlRecord* button = ButtonOf(window);
  if (!button) return;
  SetCapture(window);
  SetState(window, *button, kPressed);
}

void Release(HWND window, LPARAM lParam) {
  ControlRecord* button = ButtonOf(window);
  // Capture is released even when no record is found, so the mouse is never left held.
  if (GetCapture() == window) ReleaseCapture();
  if (!button) return;
  // The click is decided from where the release happened, before the state resets: sliding off
  // before letting go cancels it.
  const bool click = Inside(window, lParam) && IsWindowEnabled(window);
  SetState(window, *button, kNormal);
  if (click) CallHandler(button->onClick);  // may destroy the window: nothing after this
}

void ShowFocus(HWND window, bool shown) {
  if (ControlRecord* button = ButtonOf(window)) {
    button->focusShown = shown;
    InvalidateRect(window, nullptr, FALSE);
  }
}

LRESULT CALLBACK PictureButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: PaintWith(window, Paint); return 0;
    case WM_PRINTCLIENT: Paint(window, reinterpret_cast<HDC>(wParam)); return 0;
    case WM_MOUSEMOVE: Move(window, wParam, lParam); return 0;
    case WM_LBUTTONDOWN: Press(window); return 0;
    case WM_LBUTTONUP: Release(window, lParam); return 0;
    case WM_CAPTURECHANGED:
      // The pointer went elsewhere without a move over the button to tell.
      if (ControlRecord* button = ButtonOf(window); button && button->state == kHover)
        SetState(window, *button, kNormal);
      return 0;
    case WM_SETFOCUS: ShowFocus(window, FocusCameByTab()); return 0;
    case WM_KILLFOCUS: ShowFocus(window, false); return 0;
    // The shown image depends on the enabled state, so enabling or disabling repaints.
    case WM_ENABLE: InvalidateRect(window, nullptr, FALSE); return 0;
    case WM_GETOBJECT:
      if (const LRESULT answer = AnswerButtonReaderQuery(window, wParam, lParam)) return answer;
      break;
    case WM_SETCURSOR:
      if (const ControlRecord* button = ButtonOf(window); button && button->handCursor) {
        SetCursor(LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_HAND)));
        return TRUE;
      }
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

bool RegisterPictureButtonClass() {
  static const bool registered = RegisterWindowClass(kPictureButtonClass, PictureButtonProc);
  return registered;
}

}  // namespace kestara::win32
