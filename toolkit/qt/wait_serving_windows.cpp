// Waiting for sockets while the windows are served. Qt's event loop already
// sleeps in one poll over the X connection, the buses and its timers; the
// sockets join that poll as notifiers, so the thread wakes for whichever is
// ready first and for nothing else.
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <poll.h>

#include <memory>
#include <vector>

#include "toolkit/toolkit.h"

namespace kestara {
namespace {

// Without an application there are no windows to serve: a plain poll.
bool PollAlone(std::span<const Waitable> waitables, int limitMs) {
  std::vector<pollfd> fds;
  for (const Waitable& w : waitables) {
    const short events = static_cast<short>((w.read ? POLLIN : 0) | (w.write ? POLLOUT : 0));
    fds.push_back(pollfd{static_cast<int>(w.handle), events, 0});
  }
  return poll(fds.data(), fds.size(), limitMs < 0 ? -1 : limitMs) > 0;
}

using Notifiers = std::vector<std::unique_ptr<QSocketNotifier>>;

// One notifier per socket and direction; the first to fire marks the wait
// done and falls silent, so that a handler's nested loop (a fade, say)
// does not spin on a socket that stays ready.
Notifiers WatchSockets(std::span<const Waitable> waitables, bool& ready) {
  Notifiers notifiers;
  for (const Waitable& w : waitables) {
    for (const auto type : {QSocketNotifier::Read, QSocketNotifier::Write}) {
      if (!(type == QSocketNotifier::Read ? w.read : w.write)) continue;
      auto notifier = std::make_unique<QSocketNotifier>(static_cast<qintptr>(w.handle), type);
      QSocketNotifier* watched = notifier.get();
      QObject::connect(watched, &QSocketNotifier::activated, [watched, &ready] {
        watched->setEnabled(false);
        ready = true;
      });
      notifiers.push_back(std::move(notifier));
    }
  }
  return notifiers;
}

}  // namespace

bool WaitServingWindows(std::span<const Waitable> waitables, int limitMs) {
  if (QCoreApplication::instance() == nullptr) return PollAlone(waitables, limitMs);
  bool ready = false;
  bool timedOut = false;
  const Notifiers notifiers = WatchSockets(waitables, ready);
  QTimer limit;
  limit.setSingleShot(true);
  limit.setTimerType(Qt::PreciseTimer);
  QObject::connect(&limit, &QTimer::timeout, [&timedOut] { timedOut = true; });
  if (limitMs >= 0) limit.start(limitMs);
  while (!ready && !timedOut) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  return ready;
}

}  // namespace kestara
