// <windows.h> without its GetProp and SetProp macros, which would rename
// the toolkit's property operations (to GetPropA, SetPropA) wherever they
// are seen, so that callers that never include it would not link.
#pragma once

#include <windows.h>

#undef GetProp
#undef SetProp

namespace kestara::win32 {

// Registers a window class of this module with the arrow cursor and the
// module's icon 1 (the program's, for the taskbar; none in a test program);
// true when it is registered (now or before).
inline bool RegisterWindowClass(const wchar_t* name, WNDPROC procedure) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = procedure;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hIcon = LoadIconW(wc.hInstance, MAKEINTRESOURCEW(1));
  wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  wc.lpszClassName = name;
  return RegisterClassExW(&wc) != 0;
}

}  // namespace kestara::win32
