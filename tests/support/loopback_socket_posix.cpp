/*
 * Implements the loopback socket calls over POSIX sockets and poll. Sockets are opened and
 * accepted with close-on-exec, sends pass MSG_NOSIGNAL so a closed peer yields an error instead of
 * SIGPIPE, and each wait is a single-descriptor poll bounded by its timeout.
 */
#include "tests/support/loopback_socket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kestara::test {
namespace {

bool WaitFor(SocketId s, short events, int ms) {
  pollfd p{s, events, 0};
  // False on timeout or poll error; true also for error or hang-up events, after which recv or
  // send reports the failure.
  return poll(&p, 1, ms) > 0;
}

}  // namespace

SocketId OpenTcpSocket() { return socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0); }

void CloseSocket(SocketId s) { close(s); }

int BindLoopback(SocketId s) {
  int one = 1;
  // Lets a port still in TIME_WAIT be bound again.
  setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  if (bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    return 0;
  }
  return ntohs(addr.sin_port);
}

// A backlog of 8 pending connections.
bool Listen(SocketId s) { return listen(s, 8) == 0; }

SocketId Accept(SocketId listener) { return accept4(listener, nullptr, nullptr, SOCK_CLOEXEC); }

bool WaitReadable(SocketId s, int ms) { return WaitFor(s, POLLIN, ms); }

bool WaitWritable(SocketId s, int ms) { return WaitFor(s, POLLOUT, ms); }

long ReceiveSome(SocketId s, char* buffer, size_t size) { return recv(s, buffer, size, 0); }

long SendSome(SocketId s, const char* bytes, size_t size) { return send(s, bytes, size, MSG_NOSIGNAL); }

void ShutdownSending(SocketId s) { shutdown(s, SHUT_WR); }

}  // namespace kestara::test
