#include "toolkit/win32/form_window.h"

#include "toolkit/toolkit.h"
#include "toolkit/win32/form_registry.h"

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

LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      PaintBackground(window, reinterpret_cast<HDC>(wParam));
      return 1;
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
  static const bool registered = [] {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = FormProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.lpszClassName = kFormClass;
    return RegisterClassExW(&wc) != 0;
  }();
  return registered;
}

void WakeEventLoop() { PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0); }

}  // namespace kestara::win32
