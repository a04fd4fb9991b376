// The stand-in's wait: there are no windows to serve, only the sockets.
#include <poll.h>

#include <vector>

#include "tests/support/recording_toolkit.h"
#include "toolkit/toolkit.h"

namespace kestara {

namespace {

bool Wait(std::span<const Waitable> waitables, int limitMs) {
  std::vector<pollfd> fds;
  for (const Waitable& w : waitables) {
    const short events = static_cast<short>((w.read ? POLLIN : 0) | (w.write ? POLLOUT : 0));
    fds.push_back(pollfd{static_cast<int>(w.handle), events, 0});
  }
  return poll(fds.data(), fds.size(), limitMs < 0 ? -1 : limitMs) > 0;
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
