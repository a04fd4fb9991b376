// Waiting for event objects while the windows are served: one
// MsgWaitForMultipleObjectsEx wakes for a signalled object or for queued
// input, whichever comes first.
#include "toolkit/win32/windows_api.h"

#include <vector>

#include "toolkit/toolkit.h"
#include "toolkit/win32/form_window.h"

namespace kestara {
namespace {

// Dispatches what is queued. A quit request is kept for after the wait, so
// that it does not wake the wait over and over.
void DispatchQueued(bool& quit, WPARAM& quitCode) {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      quit = true;
      quitCode = message.wParam;
      continue;
    }
    win32::Dispatch(message);
  }
}

// What is left of the limit; INFINITE when there is none.
DWORD Remaining(int limitMs, ULONGLONG start) {
  if (limitMs < 0) return INFINITE;
  const ULONGLONG spent = GetTickCount64() - start;
  return spent >= static_cast<ULONGLONG>(limitMs) ? 0 : static_cast<DWORD>(limitMs - spent);
}

}  // namespace

bool WaitServingWindows(std::span<const Waitable> waitables, int limitMs) {
  std::vector<HANDLE> handles;
  for (const Waitable& w : waitables) {
    if (handles.size() + 1 == MAXIMUM_WAIT_OBJECTS) break;  // one slot is the queue's
    handles.push_back(reinterpret_cast<HANDLE>(w.handle));
  }
  const DWORD count = static_cast<DWORD>(handles.size());
  const ULONGLONG start = GetTickCount64();
  bool quit = false;
  WPARAM quitCode = 0;
  bool ready = false;
  for (;;) {
    const DWORD woken =
        MsgWaitForMultipleObjectsEx(count, handles.data(), Remaining(limitMs, start), QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    if (woken < WAIT_OBJECT_0 + count) {
      ready = true;
      break;
    }
    if (woken != WAIT_OBJECT_0 + count) break;  // the limit, or a failure
    DispatchQueued(quit, quitCode);
  }
  if (quit) PostQuitMessage(static_cast<int>(quitCode));
  return ready;
}

}  // namespace kestara
