// Real input on the test desktop through SendInput (pointer moves, button
// presses, keys), the window brought forward for the keys, and pixels read
// back from the screen.
#pragma once

#include "toolkit/win32/windows_api.h"

#include <initializer_list>
#include <string>

#include "effects/delay.h"
#include "tests/toolkit_win32/media_files.h"
#include "toolkit/toolkit.h"

namespace kestara::test {

inline HWND Native(const Control& control) { return reinterpret_cast<HWND>(WindowHandle(control)); }

// Lets the input reach the windows and their painting happen.
inline void Settle() { Delay(30); }

inline void SendMouse(DWORD flags, LONG dx = 0, LONG dy = 0) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = dx;
  input.mi.dy = dy;
  input.mi.dwFlags = flags;
  SendInput(1, &input, sizeof input);
}

// The pointer to a point of the screen, as a real mouse moves it; any
// rounding of the absolute move is made good by a relative one.
inline void MovePointerTo(POINT at) {
  // The desktop's pointer too, not only Wine's: Wine moves it only while
  // one of its windows shows, and takes its place back from it later.
  SetCursorPos(at.x, at.y);
  const LONG width = GetSystemMetrics(SM_CXSCREEN);
  const LONG height = GetSystemMetrics(SM_CYSCREEN);
  SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, (at.x * 65536 + width - 1) / width,
            (at.y * 65536 + height - 1) / height);
  POINT now{};
  GetCursorPos(&now);
  if (now.x != at.x || now.y != at.y) SendMouse(MOUSEEVENTF_MOVE, at.x - now.x, at.y - now.y);
  Settle();
}

// To a point of the window's client area.
inline void MovePointer(HWND window, int x, int y) {
  POINT at{x, y};
  ClientToScreen(window, &at);
  MovePointerTo(at);
}

// Out of the way of every test window.
inline void ParkPointer() { MovePointerTo(POINT{0, 0}); }

inline void LeftDown() {
  SendMouse(MOUSEEVENTF_LEFTDOWN);
  Settle();
}

inline void LeftUp() {
  SendMouse(MOUSEEVENTF_LEFTUP);
  Settle();
}

inline void SendKey(WORD key, DWORD flags) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = flags;
  SendInput(1, &input, sizeof input);
}

// The keys pressed together, then released in reverse.
inline void PressKeys(std::initializer_list<WORD> keys) {
  for (WORD key : keys) SendKey(key, 0);
  for (auto it = std::rbegin(keys); it != std::rend(keys); ++it) SendKey(*it, KEYEVENTF_KEYUP);
  Settle();
}

inline void BringForward(HWND window) {
  SetForegroundWindow(window);
  SetActiveWindow(window);
  // Under a window manager the activation comes later: wait (a bounded
  // while) until the window is in front, then let what its activation
  // posts run, so that it cannot move the focus a test sets next.
  for (int i = 0; i < 100 && GetForegroundWindow() != window; ++i) Settle();
  Settle();
}

inline COLORREF PixelOf(HWND window, int x, int y) {
  HDC dc = GetDC(window);
  const COLORREF colour = GetPixel(dc, x, y);
  ReleaseDC(window, dc);
  return colour;
}

}  // namespace kestara::test
