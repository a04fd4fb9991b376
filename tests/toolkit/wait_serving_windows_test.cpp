// Waiting for a socket while the windows are served: the wait ends when the
// socket is ready, the window's events are handled meanwhile, and a socket
// that stays silent ends it at its limit.
#include <sys/socket.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QTimer>
#include <array>

#include "tests/toolkit/toolkit_fixture.h"

namespace kestara::test {
namespace {

// Both ends of a connected pair of local sockets, closed with the test.
struct SocketPair {
  SocketPair() { EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends.data()), 0); }
  ~SocketPair() {
    close(ends[0]);
    close(ends[1]);
  }
  std::array<int, 2> ends{-1, -1};
};

TEST(WaitServingWindows, EndsWhenTheSocketIsReadyAndServesTheWindowsMeanwhile) {
  SocketPair pair;
  const Waitable socket{pair.ends[0]};
  std::vector<std::string> seen;
  QTimer::singleShot(50, [&] { seen.push_back("window event"); });
  QTimer::singleShot(150, [&] {
    seen.push_back("byte sent");
    EXPECT_EQ(write(pair.ends[1], "x", 1), 1);
  });
  QElapsedTimer waited;
  waited.start();
  EXPECT_TRUE(WaitServingWindows(std::span(&socket, 1), 20000));
  EXPECT_LT(waited.elapsed(), 10000);
  EXPECT_EQ(seen, (std::vector<std::string>{"window event", "byte sent"}));
}

TEST(WaitServingWindows, ReadinessForWritingAndTheLimit) {
  SocketPair pair;
  const Waitable writable{pair.ends[0], false, true};
  EXPECT_TRUE(WaitServingWindows(std::span(&writable, 1), 20000));
  const Waitable silent{pair.ends[0]};
  QElapsedTimer waited;
  waited.start();
  EXPECT_FALSE(WaitServingWindows(std::span(&silent, 1), 100));
  EXPECT_GE(waited.elapsed(), 100);
  // Nothing to wait for but the time.
  EXPECT_FALSE(WaitServingWindows({}, 0));
}

// A handler that runs a loop of its own during the wait (a fade, say)
// does not wake over and over for the socket that ended the wait.
TEST(WaitServingWindows, AReadySocketDoesNotSpinANestedLoop) {
  SocketPair pair;
  ASSERT_EQ(write(pair.ends[1], "x", 1), 1);
  const Waitable socket{pair.ends[0]};
  int turns = 0;
  QTimer::singleShot(0, [&] {
    QElapsedTimer nested;
    nested.start();
    while (nested.elapsed() < 200) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
      ++turns;
    }
  });
  QTimer tick;  // wakes the nested loop now and then
  QObject::connect(&tick, &QTimer::timeout, [] {});
  tick.start(20);
  EXPECT_TRUE(WaitServingWindows(std::span(&socket, 1), 20000));
  EXPECT_LT(turns, 100);
}

}  // namespace
}  // namespace kestara::test
