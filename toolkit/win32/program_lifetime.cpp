// Start, the event loop and the end of the program.
#include "toolkit/win32/windows_api.h"
#include <ole2.h>

#include <cstdio>
#include <cstdlib>

#include "toolkit/handler_calls.h"
#include "toolkit/toolkit.h"
#include "toolkit/win32/form_registry.h"
#include "toolkit/win32/form_window.h"
#include "toolkit/win32/screen_scale.h"
#include "toolkit/win32/services_sound.h"
#include "toolkit/win32/services_tray.h"

namespace kestara {
namespace {

void (*exitHandler)() = nullptr;

}  // namespace

void StartToolkit() {
  win32::ScreenDpi();  // before the first window: the process becomes DPI-aware
  OleInitialize(nullptr);  // pictures, and later the clipboard
  win32::RegisterFormClass();
}

int RunEventLoop() {
  MSG message;
  while (win32::AnyFormLoaded() && GetMessageW(&message, nullptr, 0, 0) > 0) win32::Dispatch(message);
  return 0;
}

void PumpEvents() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));  // for the loop that waits for it
      return;
    }
    win32::Dispatch(message);
  }
}

void SetExitHandler(void (*routine)()) { exitHandler = routine; }

void ExitProgram(int code) {
  if (void (*routine)() = exitHandler) {
    exitHandler = nullptr;  // once, also when the handler itself ends the program
    routine();
  }
  StopCallingHandlers();
  // The sound and the tray icons are the system's: they go with the program.
  win32::StopPlaying();
  win32::RemoveTrayIcons();
  std::fflush(nullptr);
  std::_Exit(code);
}

}  // namespace kestara
