// What a window tells screen readers (through MSAA) beyond Windows' own
// account of it: Windows' standard object for the window's client area,
// with a name, a role or the unavailable state laid over it.
#pragma once

#include "toolkit/win32/windows_api.h"

#include <string>

namespace kestara::win32 {

struct ReaderFacts {
  std::u16string name;       // empty: Windows' own
  LONG role = 0;             // 0: Windows' own
  bool unavailable = false;  // added to Windows' own states
};

// Asked again at every question, as a reader keeps the object while the
// control's text changes. False once the window is no longer a control.
using ReaderFactsOf = bool (*)(HWND window, ReaderFacts* facts);

// The answer to WM_GETOBJECT: the overlaid object when the client area is
// asked for, else 0 (the caller then gives the message to its default).
LRESULT AnswerReaderQuery(HWND window, WPARAM wParam, LPARAM lParam, ReaderFactsOf factsOf);

}  // namespace kestara::win32
