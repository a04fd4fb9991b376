/*
 * Implements the same loopback socket calls over Winsock. Winsock is started on the first
 * OpenTcpSocket call, sockets are created non-inheritable, waits use WSAPoll, and buffer sizes are
 * clamped to INT_MAX because Winsock's send and recv take int lengths.
 */
#include "tests/support/loopback_socket.h"

#include <winsock2.h>
#include <ws2tcpip.h>

#include <algorithm>
#include <climits>

namespace kestara::test {
namespace {

// Winsock is started once, before the first socket, and left running.
bool Started() {
  // A function-local static is initialized once, even with several threads calling.
  static const bool ok = [] {
    WSADATA data;
    return WSAStartup(MAKEWORD(2, 2), &data) == 0;
  }();
  return ok;
}

bool WaitFor(SocketId s, short events, int ms) {
  WSAPOLLFD p{static_cast<SOCKET>(s), events, 0};
  return WSAPoll(&p, 1, ms) > 0;
}

// Sizes above INT_MAX become INT_MAX; the rest goes in later calls, as SendAll loops until done.
int Clamp(size_t size) { return static_cast<int>(std::min<size_t>(size, INT_MAX)); }

}  // namespace

SocketId OpenTcpSocket() {
  if (!Started()) return kNoSocket;
  // Failure returns INVALID_SOCKET, the same value as kNoSocket.
  return WSASocketW(AF_INET, SOCK_STREAM, IPPROTO_TCP, nullptr, 0, WSA_FLAG_NO_HANDLE_INHERIT);
}

void CloseSocket(SocketId s) { closesocket(static_cast<SOCKET>(s)); }

// No SO_REUSEADDR here: on Windows it would let another socket bind the same port.
int BindLoopback(SocketId s) {
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  int len = sizeof addr;
  if (bind(static_cast<SOCKET>(s), reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      getsockname(static_cast<SOCKET>(s), reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    return 0;
  }
  return ntohs(addr.sin_port);
}

bool Listen(SocketId s) { return listen(static_cast<SOCKET>(s), 8) == 0; }

SocketId Accept(SocketId listener) { return accept(static_cast<SOCKET>(listener), nullptr, nullptr); }

bool WaitReadable(SocketId s, int ms) { return WaitFor(s, POLLRDNORM, ms); }

bool WaitWritable(SocketId s, int ms) { return WaitFor(s, POLLWRNORM, ms); }

long ReceiveSome(SocketId s, char* buffer, size_t size) { return recv(static_cast<SOCKET>(s), buffer, Clamp(size), 0); }

// No flag is needed: Winsock raises no signal when the peer has closed.
long SendSome(SocketId s, const char* bytes, size_t size) {
  return send(static_cast<SOCKET>(s), bytes, Clamp(size), 0);
}

void ShutdownSending(SocketId s) { shutdown(static_cast<SOCKET>(s), SD_SEND); }

}  // namespace kestara::test
