/*
 * Runs a one-connection-at-a-time HTTP responder on a loopback port the kernel picks, so fuzz
 * targets can give a real client scripted bytes. A detached thread loops in Serve, accepting a
 * connection and passing it to Handle. Handle reads the whole request, sends the stored pieces and
 * waits for the client to close. SetAnswer and the Serve loop share the pieces and a served flag
 * under one mutex. The caller must call SetAnswer before the client connects and WaitServed after
 * the request, so each exchange finishes before the next input sets a new answer.
 */
#include "fuzz/replay_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace kestara::fuzzing {
namespace {

// Readable uses this as its poll timeout. WaitServed allows four times as long (8000 ms) for a
// whole exchange, which may take several waits.
constexpr int kWaitMs = 2000;  // no single wait of the server is longer

// Owns the accepted descriptor so that every early return in Handle closes it. Copying is deleted
// so the descriptor is closed exactly once.
class Socket {
 public:
  explicit Socket(int fd) : fd_(fd) {}
  ~Socket() {
    if (fd_ >= 0) close(fd_);
  }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;

 private:
  int fd_;
};

// Returns false on timeout or on a poll error, and Handle then abandons the connection. A peer
// that has closed also counts as readable, and the next recv returns 0.
bool Readable(int fd) {
  pollfd p{fd, POLLIN, 0};
  return poll(&p, 1, kWaitMs) > 0;
}

// Content-Length of a request head (the client always sends one with a body).
size_t DeclaredLength(const std::string& head) {
  // 18 is the length of "\r\nContent-Length: ". strtoull stops at the first non-digit, so "12\r\n"
  // gives 12; a value with no digits gives 0.
  const size_t at = head.find("\r\nContent-Length: ");
  return at == std::string::npos ? 0 : std::strtoull(head.c_str() + at + 18, nullptr, 10);
}

}  // namespace

// The mutex guards all three fields. served starts true, so WaitServed called before any SetAnswer
// returns at once.
struct ReplayServer::Shared {
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::string> pieces;
  bool served = true;
};

ReplayServer& ReplayServer::Instance() {
  // Never destroyed: its thread runs until the process ends.
  static ReplayServer* server = new ReplayServer();
  return *server;
}

// addr is zero-initialised, so the port is 0 and the kernel assigns a free one; getsockname then
// reads it back. Any failure aborts, because no target can run without the server.
ReplayServer::ReplayServer() : shared_(new Shared) {
  listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  int one = 1;
  setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof addr;
  if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      listen(listener_, 4) != 0 || getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &length) != 0) {
    std::perror("replay server on 127.0.0.1");
    std::abort();
  }
  port_ = ntohs(addr.sin_port);
  // The lambda captures this. The instance is never deleted, so the pointer stays valid for the
  // thread's whole life.
  std::thread([this] { Serve(); }).detach();
}

// Clearing served makes the next WaitServed block until the Serve loop finishes its next
// connection.
void ReplayServer::SetAnswer(std::vector<std::string> pieces) {
  std::lock_guard<std::mutex> lock(shared_->mutex);
  shared_->pieces = std::move(pieces);
  shared_->served = false;
}

bool ReplayServer::WaitServed() {
  std::unique_lock<std::mutex> lock(shared_->mutex);
  // With a predicate, wait_for returns the predicate's value at timeout, so false means no
  // exchange ended within 8000 ms.
  return shared_->changed.wait_for(lock, std::chrono::milliseconds(4 * kWaitMs), [this] { return shared_->served; });
}

void ReplayServer::Serve() {
  while (true) {
    const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    // A failed accept is retried, and the served flag stays as it was.
    if (client < 0) continue;
    Handle(client);
    // served is set whether Handle finished the exchange or gave up partway.
    std::lock_guard<std::mutex> lock(shared_->mutex);
    shared_->served = true;
    shared_->changed.notify_all();
  }
}

void ReplayServer::Handle(int client) {
  Socket guard(client);
  std::string request;
  // Stays npos until the blank line arrives, then becomes head plus body length: a head ending at
  // offset 100 with Content-Length 3 gives 100 + 4 + 3 = 107.
  size_t wanted = std::string::npos;
  char buffer[4096];
  while (wanted == std::string::npos || request.size() < wanted) {
    if (!Readable(client)) return;
    const ssize_t got = recv(client, buffer, sizeof buffer, 0);
    if (got <= 0) return;
    request.append(buffer, static_cast<size_t>(got));
    const size_t headEnd = request.find("\r\n\r\n");
    if (wanted == std::string::npos && headEnd != std::string::npos)
      wanted = headEnd + 4 + DeclaredLength(request.substr(0, headEnd + 2));
  }
  std::vector<std::string> pieces;
  {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    // The copy is made under the lock, so a SetAnswer during sending cannot change the pieces
    // being sent.
    pieces = shared_->pieces;
  }
  for (const std::string& piece : pieces) {
    for (size_t at = 0; at < piece.size();) {
      // The loop finishes a partial send before the next piece. MSG_NOSIGNAL turns a vanished
      // client into a failed send instead of SIGPIPE.
      const ssize_t sent = send(client, piece.data() + at, piece.size() - at, MSG_NOSIGNAL);
      if (sent <= 0) return;
      at += static_cast<size_t>(sent);
    }
  }
  // Closing first would reset the connection under unread request bytes;
  // this way the client reads to the end and leaves.
  shutdown(client, SHUT_WR);
  // Drains until the client closes, or until no data arrives for kWaitMs.
  while (Readable(client) && recv(client, buffer, sizeof buffer, 0) > 0) {}
}

}  // namespace kestara::fuzzing
