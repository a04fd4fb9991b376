#include "toolkit/win32/form_window.h"

#include "toolkit/toolkit.h"
#include "toolkit/win32/form_registry.h"
#include "toolkit/win32/handler_calls.h"

namespace kestara::win32 {
namespace {

struct MemoryDc {
  HDC dc;
  HGDIOBJ old;
  MemoryDc(HDC compatible, HGDIOBJ bitmap) : dc(CreateCompatibleDC(compatible)), old(SelectObject(dc, bitmap)) {}
  ~MemoryDc() {
    SelectObject(dc, old);
    DeleteDC(dc);
  }
  MemoryDc(const MemoryDc&) = delete;
  MemoryDc& operator=(const MemoryDc&) = delete;
};

void PaintBackground(HWND window, HDC dc) {
  RECT area{};
  GetClientRect(window, &area);
  const FormRecord* form = FindFormOfWindow(window);
  if (!form || form->background.empty()) {
    FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
    return;
  }
  const Picture& picture = form->background;
  MemoryDc source(dc, picture.bitmap());
  for (int y = 0; y < area.bottom; y += picture.height())
    for (int x = 0; x < area.right; x += picture.width())
      BitBlt(dc, x, y, picture.width(), picture.height(), source.dc, 0, 0, SRCCOPY);
}

// The handler is looked up at the tick itself: an earlier handler may
// have destroyed the window or stopped the timer.
void RaiseTimer(HWND window, UINT_PTR id) {
  FormRecord* form = FindFormOfWindow(window);
  ControlRecord* timer = form ? form->FindTimer(id) : nullptr;
  if (timer && timer->period > 0) CallHandler(timer->onTimer);
}

void RaiseClick(HWND window, UINT_PTR id) {
  FormRecord* form = FindFormOfWindow(window);
  ControlRecord* control = form ? form->FindById(id) : nullptr;
  // Wine's BM_CLICK notifies even for a disabled button.
  if (control && control->kind == Kind::Button && IsWindowEnabled(control->window)) CallHandler(control->onClick);
}

void RaiseMouseMove(HWND window) {
  if (const FormRecord* form = FindFormOfWindow(window)) CallHandler(form->def.onMouseMove);
}

// The background of a borderless window drags it, where the form allows.
LRESULT HitTest(HWND window, WPARAM wParam, LPARAM lParam) {
  const LRESULT hit = DefWindowProcW(window, WM_NCHITTEST, wParam, lParam);
  const FormRecord* form = FindFormOfWindow(window);
  return hit == HTCLIENT && form && form->def.dragAnywhere ? HTCAPTION : hit;
}

// Esc pressed in a window or any of its controls closes the window.
bool EscapeCloses(const MSG& message) {
  if (message.message != WM_KEYDOWN || message.wParam != VK_ESCAPE) return false;
  if (GetKeyState(VK_SHIFT) < 0 || GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) return false;
  const FormRecord* form = FindFormOfWindow(GetAncestor(message.hwnd, GA_ROOT));
  if (!form || !form->def.escCloses) return false;
  DestroyForm(form->def.name);
  return true;
}

LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TIMER: RaiseTimer(window, wParam); return 0;
    case WM_COMMAND:
      if (HIWORD(wParam) == BN_CLICKED) RaiseClick(window, LOWORD(wParam));
      return 0;
    case WM_NCHITTEST: return HitTest(window, wParam, lParam);
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE: RaiseMouseMove(window); break;
    case WM_ERASEBKGND: PaintBackground(window, reinterpret_cast<HDC>(wParam)); return 1;
    case WM_CLOSE:
      if (const FormRecord* form = FindFormOfWindow(window)) {
        DestroyForm(form->def.name);
        return 0;
      }
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

bool RegisterFormClass() {
  static const bool registered = RegisterWindowClass(kFormClass, FormProc);
  return registered;
}

void Dispatch(const MSG& message) {
  if (message.hwnd && EscapeCloses(message)) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

void WakeEventLoop() { PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0); }

}  // namespace kestara::win32
