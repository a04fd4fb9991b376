// Watches a window for presses on its caption, which start a drag: notes
// them and keeps them from starting the system's move loop, which would
// wait for the desktop's own pointer.
#pragma once

#include "toolkit/win32/windows_api.h"

namespace kestara::test {

class DragWatch {
 public:
  explicit DragWatch(HWND window) : window_(window) {
    drags_ = 0;
    original_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&DragWatch::Watch)));
  }
  ~DragWatch() {
    if (IsWindow(window_)) SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original_));
  }
  DragWatch(const DragWatch&) = delete;
  DragWatch& operator=(const DragWatch&) = delete;

  int Drags() const { return drags_; }

 private:
  static LRESULT CALLBACK Watch(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCLBUTTONDOWN && wParam == HTCAPTION) {
      ++drags_;
      return 0;
    }
    return CallWindowProcW(original_, window, message, wParam, lParam);
  }

  HWND window_;
  static inline WNDPROC original_ = nullptr;
  static inline int drags_ = 0;
};

}  // namespace kestara::test
