// The few socket calls the loopback test server makes, over the platform's
// sockets (one file per platform). Every wait takes a bound.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kestara::test {

#if defined(_WIN32)
using SocketId = std::uintptr_t;  // a SOCKET
#else
using SocketId = int;
#endif
inline const SocketId kNoSocket = static_cast<SocketId>(-1);

// A TCP socket that child processes do not inherit; kNoSocket on failure.
SocketId OpenTcpSocket();
void CloseSocket(SocketId s);
// Binds to 127.0.0.1 on a free port and tells which; 0 on failure.
int BindLoopback(SocketId s);
bool Listen(SocketId s);
SocketId Accept(SocketId listener);
// Whether the socket became readable (or writable) within `ms`.
bool WaitReadable(SocketId s, int ms);
bool WaitWritable(SocketId s, int ms);
// Bytes moved, 0 when the peer closed, below 0 on an error. Sending to a
// closed peer is an error, never a signal.
long ReceiveSome(SocketId s, char* buffer, size_t size);
long SendSome(SocketId s, const char* bytes, size_t size);
void ShutdownSending(SocketId s);

// Closes the socket when it goes.
class Socket {
 public:
  explicit Socket(SocketId s) : s_(s) {}
  ~Socket() {
    if (s_ != kNoSocket) CloseSocket(s_);
  }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  SocketId get() const { return s_; }

 private:
  SocketId s_;
};

}  // namespace kestara::test
