// The stand-in's wait: there are no windows to serve, only the events.
#include <windows.h>

#include <vector>

#include "tests/support/recording_toolkit.h"
#include "toolkit/toolkit.h"

namespace kestara {

namespace {

bool Wait(std::span<const Waitable> waitables, int limitMs) {
  std::vector<HANDLE> handles;
  for (const Waitable& w : waitables) handles.push_back(reinterpret_cast<HANDLE>(w.handle));
  if (handles.empty()) {
    Sleep(limitMs < 0 ? INFINITE : static_cast<DWORD>(limitMs));
    return false;
  }
  const DWORD woken = WaitForMultipleObjects(static_cast<DWORD>(handles.size()), handles.data(), FALSE,
                                             limitMs < 0 ? INFINITE : static_cast<DWORD>(limitMs));
  return woken < WAIT_OBJECT_0 + handles.size();
}

}  // namespace

// Counts as serving the windows all along, as the toolkits' waits do.
bool WaitServingWindows(std::span<const Waitable> waitables, int limitMs) {
  auto& toolkit = test::RecordingToolkit::Instance();
  toolkit.NoteServingStarts();
  const bool ready = Wait(waitables, limitMs);
  toolkit.NoteServingEnds();
  return ready;
}

}  // namespace kestara
