// The window-system calls of the effects over user32 and gdi32.
#include "toolkit/win32/windows_api.h"

#include <algorithm>
#include <vector>

#include "toolkit/window_effects.h"
#include "toolkit/win32/form_window.h"
#include "toolkit/win32/gdi_objects.h"
#include "toolkit/win32/screen_scale.h"

namespace kestara::platform {
namespace {

HWND WindowOf(Handle handle) {
  HWND window = reinterpret_cast<HWND>(handle);
  return handle != 0 && IsWindow(window) ? window : nullptr;
}

struct WaitableTimer {
  HANDLE handle = CreateWaitableTimerW(nullptr, TRUE, nullptr);
  WaitableTimer() = default;
  ~WaitableTimer() {
    if (handle) CloseHandle(handle);
  }
  WaitableTimer(const WaitableTimer&) = delete;
  WaitableTimer& operator=(const WaitableTimer&) = delete;
  bool Due() const { return WaitForSingleObject(handle, 0) == WAIT_OBJECT_0; }
};

// One rectangle a row, in a single call instead of one combine a row.
HRGN RegionFromRows(const Region& rows) {
  std::vector<RECT> rects;
  rects.reserve(rows.size());
  RECT bound{0, 0, 0, 0};
  for (const RegionRow& row : rows) {
    if (row.left >= row.right) continue;
    // The rows are in layout pixels, as the skin they come from.
    const RECT r{win32::ToScreen(row.left), win32::ToScreen(row.y), win32::ToScreen(row.right),
                 win32::ToScreen(row.y + 1)};
    if (r.top >= r.bottom) continue;
    if (rects.empty()) {
      bound = r;
    } else {
      bound.left = std::min(bound.left, r.left);
      bound.top = std::min(bound.top, r.top);
      bound.right = std::max(bound.right, r.right);
      bound.bottom = std::max(bound.bottom, r.bottom);
    }
    rects.push_back(r);
  }
  std::vector<char> buffer(sizeof(RGNDATAHEADER) + rects.size() * sizeof(RECT));
  auto* data = reinterpret_cast<RGNDATA*>(buffer.data());
  data->rdh.dwSize = sizeof(RGNDATAHEADER);
  data->rdh.iType = RDH_RECTANGLES;
  data->rdh.nCount = static_cast<DWORD>(rects.size());
  data->rdh.nRgnSize = static_cast<DWORD>(rects.size() * sizeof(RECT));
  data->rdh.rcBound = bound;
  std::copy(rects.begin(), rects.end(), reinterpret_cast<RECT*>(data->Buffer));
  return ExtCreateRegion(nullptr, static_cast<DWORD>(buffer.size()), data);
}

// Dispatches what is queued, up to the due time. A quit request is kept
// for after the wait, so that it does not wake the wait over and over.
void DispatchUntilDue(const WaitableTimer& timer, bool* quit, WPARAM* quitCode) {
  MSG message;
  while (!timer.Due() && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      *quit = true;
      *quitCode = message.wParam;
      continue;
    }
    win32::Dispatch(message);
  }
}

}  // namespace

bool GetWindowRect(Handle handle, Rect* rect) {
  HWND window = WindowOf(handle);
  RECT r{};
  if (!window || !rect || !::GetWindowRect(window, &r)) return false;
  // The size scaled as a whole, so that it reads as the property does.
  const int left = win32::FromScreen(r.left);
  const int top = win32::FromScreen(r.top);
  *rect = Rect{left, top, left + win32::FromScreen(r.right - r.left), top + win32::FromScreen(r.bottom - r.top)};
  return true;
}

void SetLayeredAlpha(Handle handle, int alpha) {
  HWND window = WindowOf(handle);
  if (!window) return;
  window = GetAncestor(window, GA_ROOT);
  const LONG_PTR exStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
  if (!(exStyle & WS_EX_LAYERED)) SetWindowLongPtrW(window, GWL_EXSTYLE, exStyle | WS_EX_LAYERED);
  SetLayeredWindowAttributes(window, 0, static_cast<BYTE>(std::clamp(alpha, 0, 255)), LWA_ALPHA);
}

bool SetWindowRegion(Handle handle, const Region& region) {
  HWND window = WindowOf(handle);
  if (!window) return false;
  // No rows: no clipping, as on the other platforms.
  if (region.empty()) return SetWindowRgn(window, nullptr, TRUE) != 0;
  // Ours until the window takes it over.
  win32::GdiObject owned{RegionFromRows(region)};
  if (!owned.handle || !SetWindowRgn(window, static_cast<HRGN>(owned.handle), TRUE)) return false;
  owned.handle = nullptr;  // the window owns it now
  return true;
}

bool WaitForDueTime(std::int64_t dueTime) {
  if (dueTime >= 0) return true;
  const WaitableTimer timer;
  LARGE_INTEGER due;
  due.QuadPart = dueTime;
  if (!timer.handle || !SetWaitableTimer(timer.handle, &due, 0, nullptr, nullptr, FALSE)) return false;
  bool quit = false;
  WPARAM quitCode = 0;
  bool waited = true;
  for (;;) {
    const DWORD woken = MsgWaitForMultipleObjectsEx(1, &timer.handle, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    if (woken == WAIT_OBJECT_0) break;
    if (woken != WAIT_OBJECT_0 + 1) {
      waited = false;
      break;
    }
    DispatchUntilDue(timer, &quit, &quitCode);
  }
  if (quit) PostQuitMessage(static_cast<int>(quitCode));
  return waited;
}

}  // namespace kestara::platform
