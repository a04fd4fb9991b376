/*
 * Composes each picture box off the screen and copies it over in one BitBlt. The composition is
 * the back colour, or, when that is the default, a copy of the parent and the siblings beneath the
 * box, with the current frame blended on top. Animated boxes step their frame on a timer set to
 * the current frame's delay. The timer runs only while the box is visible and has more than one
 * frame.
 */
#include "toolkit/win32/picture_box.h"

#include "toolkit/win32/control_clicks.h"
#include "toolkit/win32/form_registry.h"
#include "toolkit/win32/gdi_objects.h"

namespace kestara::win32 {
namespace {

constexpr UINT_PTR kFrameTimer = 1;

ControlRecord* BoxOf(HWND window) { return FindControlOfWindow(window, Kind::PictureBox); }

// An animation plays while the box is visible, and goes on from where it
// stopped.
void ScheduleNextFrame(HWND window, const ControlRecord& box, bool shown) {
  if (box.animate && box.frames.size() > 1 && shown) {
    // The period is set again at each step because frames can carry different delays.
    SetTimer(window, kFrameTimer, static_cast<UINT>(box.frames[box.frame].delay), nullptr);
  } else {
    KillTimer(window, kFrameTimer);
  }
}

void NextFrame(HWND window) {
  ControlRecord* box = BoxOf(window);
  if (!box || box->frames.empty()) return;
  // The index wraps to the first frame: with 3 frames it runs 0, 1, 2, 0.
  box->frame = (box->frame + 1) % box->frames.size();
  // Visibility is read from the style each time, so a box hidden since the last tick stops here.
  ScheduleNextFrame(window, *box, (GetWindowLongPtrW(window, GWL_STYLE) & WS_VISIBLE) != 0);
  InvalidateRect(window, nullptr, FALSE);
}

// What the window and the controls below the box show there, painted
// bottom first, so that the default colour leaves the box see-through.
void PaintBeneath(HWND window, HDC dc) {
  HWND parent = GetParent(window);
  POINT origin{0, 0};
  // origin becomes the box's top-left corner in the parent's client coordinates.
  MapWindowPoints(window, parent, &origin, 1);
  RECT box{};
  GetClientRect(window, &box);
  OffsetRect(&box, origin.x, origin.y);
  POINT old{};
  // Moving the viewport by minus the origin makes the parent paint into the buffer with the box's
  // corner at 0,0.
  SetViewportOrgEx(dc, -origin.x, -origin.y, &old);
  SendMessageW(parent, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
  HWND below = GetWindow(parent, GW_CHILD);
  // GW_HWNDLAST is the bottom of the sibling z-order. Walking GW_HWNDPREV climbs toward the top
  // and stops at the box, so only siblings beneath it are drawn, lowest first.
  if (below) below = GetWindow(below, GW_HWNDLAST);
  for (; below && below != window; below = GetWindow(below, GW_HWNDPREV)) {
    RECT frame{};
    GetWindowRect(below, &frame);
    MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&frame), 2);
    RECT common{};
    // Hidden siblings, and siblings that do not overlap the box, are skipped.
    if (!IsWindowVisible(below) || !IntersectRect(&common, &frame, &box)) continue;
    // Each sibling's window corner is placed at its offset from the box's corner.
    SetViewportOrgEx(dc, frame.left - origin.x, frame.top - origin.y, nullptr);
    SendMessageW(below, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
  }
  SetViewportOrgEx(dc, old.x, old.y, nullptr);
}

void Compose(HWND window, const ControlRecord& box, HDC dc, const RECT& area) {
  if (box.backColour == kDefaultColour) {
    PaintBeneath(window, dc);
  } else {
    const GdiObject brush(CreateSolidBrush(ColourOf(box.backColour)));
    FillRect(dc, &area, static_cast<HBRUSH>(brush.handle));
  }
  if (box.frames.empty()) return;
  BlendPicture(dc, box.frames[box.frame].image);
}

// Composed off the screen, so that a frame change does not flicker.
void Paint(HWND window, HDC dc) {
  const ControlRecord* box = BoxOf(window);
  RECT area{};
  GetClientRect(window, &area);
  if (!box || area.right <= 0 || area.bottom <= 0) return;
  const GdiObject buffer(CreateCompatibleBitmap(dc, area.right, area.bottom));
  const MemoryDc composed(dc, buffer.handle);
  Compose(window, *box, composed.dc, area);
  BitBlt(dc, 0, 0, area.right, area.bottom, composed.dc, 0, 0, SRCCOPY);
}

LRESULT CALLBACK PictureBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: PaintWith(window, Paint); return 0;
    case WM_TIMER:
      if (wParam == kFrameTimer) NextFrame(window);
      return 0;
    case WM_SHOWWINDOW: PlayPictureBox(window, wParam != 0); break;
    case WM_LBUTTONDOWN: PressForClick(window, BoxOf(window), lParam); return 0;
    case WM_LBUTTONUP: ReleaseForClick(window, BoxOf(window), lParam); return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

void PlayPictureBox(HWND window, bool shown) {
  if (const ControlRecord* box = BoxOf(window)) ScheduleNextFrame(window, *box, shown);
}

bool RegisterPictureBoxClass() {
  static const bool registered = RegisterWindowClass(kPictureBoxClass, PictureBoxProc);
  return registered;
}

}  // namespace kestara::win32
