#include "tests/support/http_server.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace kestara::test {
namespace {

// Poll slice; stop_ is seen within about this long while waiting on a socket.
constexpr int kSliceMs = 20;
// Longest time spent reading one request before answering with what arrived.
constexpr auto kRequestBudget = std::chrono::seconds(5);
constexpr auto kSilenceBudget = std::chrono::seconds(120);
// Cap on endless filler: 1 << 30 bytes, so a 1000-byte filler goes out about 1,073,742 times at
// most.
constexpr size_t kEndlessBudget = size_t{1} << 30;  // bytes

std::string StatusText(int status) {
  switch (status) {
    case 200: return "OK";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    // Any other code gets this text, e.g. 302 gives "HTTP/1.1 302 Status".
    default: return "Status";
  }
}

// Ends after the last header line without the blank line, so callers append Content-Length or more
// headers and then the closing "\r\n"; each entry in `headers` must end in "\r\n".
std::string Head(int status, std::string_view headers) {
  return "HTTP/1.1 " + std::to_string(status) + " " + StatusText(status) + "\r\n" + std::string(headers) +
         "Connection: close\r\n";
}

// Content-Length of a request head, 0 when it has none.
size_t DeclaredLength(std::string_view head) {
  // Lowercased so the header name matches in any case.
  std::string lower(head);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // The leading "\r\n" is always present because the request line comes first; 17 is the length of
  // this pattern, so the number is read right after the colon, with strtoull skipping spaces and
  // stopping at "\r". An unparseable value gives 0.
  size_t at = lower.find("\r\ncontent-length:");
  if (at == std::string::npos) return 0;
  return static_cast<size_t>(std::strtoull(lower.c_str() + at + 17, nullptr, 10));
}

}  // namespace

Answer Answer::Page(std::string_view body, int status, std::string_view headers) {
  Answer a;
  a.steps.push_back(
      {Head(status, headers) + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + std::string(body), 0});
  return a;
}

Answer Answer::Chunked(const std::vector<std::string>& pieces) {
  Answer a;
  a.steps.push_back({Head(200, "Transfer-Encoding: chunked\r\n") + "\r\n", 0});
  char size[32];
  for (const std::string& piece : pieces) {
    // The size in hex, e.g. a 26-byte piece gives "1a\r\n"; an empty piece writes size 0, which a
    // client reads as the last chunk.
    std::snprintf(size, sizeof size, "%zx\r\n", piece.size());
    a.steps.push_back({size + piece + "\r\n", 0});
  }
  // The zero-size chunk and empty trailer end the body.
  a.steps.push_back({"0\r\n\r\n", 0});
  return a;
}

// Every step, the head included, is followed by the pause; a 10-byte body in pieces of 4 goes out
// as 4, 4 and 2 bytes.
Answer Answer::Trickle(std::string_view body, size_t piece, int pauseMs) {
  Answer a;
  a.steps.push_back({Head(200, {}) + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n", pauseMs});
  for (size_t at = 0; at < body.size(); at += piece) a.steps.push_back({std::string(body.substr(at, piece)), pauseMs});
  return a;
}

// The connection is then shut down, so the client sees the stream end before `declared` bytes.
Answer Answer::CutOff(std::string_view body, size_t declared) {
  Answer a;
  a.steps.push_back(
      {Head(200, {}) + "Content-Length: " + std::to_string(declared) + "\r\n\r\n" + std::string(body), 0});
  return a;
}

Answer Answer::Silence() {
  Answer a;
  a.silent = true;
  return a;
}

Answer Answer::Endless(std::string filler) {
  Answer a;
  // No Content-Length, so the body only ends when the connection does.
  a.steps.push_back({Head(200, {}) + "\r\n", 0});
  a.endless = std::move(filler);
  return a;
}

Answer Answer::Dribble(std::string_view bytes, int pauseMs) {
  Answer a;
  // No head is added; the caller's bytes must carry it.
  for (char c : bytes) a.steps.push_back({std::string(1, c), pauseMs});
  return a;
}

Answer Answer::Raw(std::string bytes) {
  Answer a;
  a.steps.push_back({std::move(bytes), 0});
  return a;
}

// The answer is copied into the script, and each request gets a copy of it.
HttpServer::HttpServer(Answer answer) : HttpServer(Script([answer](const std::string&) { return answer; })) {}

HttpServer::HttpServer(Script script) : script_(std::move(script)) {
  listener_ = OpenTcpSocket();
  if (listener_ == kNoSocket) throw std::runtime_error("socket");
  // Port 0 is asked for, so the system picks a free port and this reads it back.
  port_ = BindLoopback(listener_);
  if (port_ == 0 || !Listen(listener_)) {
    CloseSocket(listener_);
    throw std::runtime_error("bind/listen on 127.0.0.1");
  }
  // Started last, after listener_ and port_ are set, since Serve reads them on its own thread.
  thread_ = std::thread([this] { Serve(); });
}

HttpServer::~HttpServer() {
  stop_ = true;
  // The listener is closed only once the thread is gone, so Serve never polls a closed socket.
  if (thread_.joinable()) thread_.join();
  CloseSocket(listener_);
}

std::string HttpServer::Url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

std::vector<std::string> HttpServer::Requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_;
}

size_t HttpServer::RequestCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_.size();
}

bool HttpServer::WaitForRequests(size_t count, std::chrono::milliseconds budget) const {
  const auto deadline = std::chrono::steady_clock::now() + budget;
  // Returns true at once when the count is already reached; otherwise rechecks every 5 ms.
  while (RequestCount() < count) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

int HttpServer::UnusedPort() {
  Socket s(OpenTcpSocket());
  // Bound but never listened on; the Socket closes it on return, so connecting there is refused
  // unless something else takes the port first.
  const int port = s.get() == kNoSocket ? 0 : BindLoopback(s.get());
  if (port == 0) throw std::runtime_error("no free port");
  return port;  // closed, and never listened on
}

void HttpServer::Serve() {
  while (!stop_) {
    if (!WaitReadable(listener_, kSliceMs)) continue;
    SocketId client = Accept(listener_);
    if (client == kNoSocket) continue;
    // Closes the client once Handle returns, on its early returns too.
    Socket guard(client);
    Handle(client);
  }
}

void HttpServer::Handle(SocketId client) {
  // Read the head, then as many body bytes as it announces.
  std::string request;
  // Stays npos until the head's end is seen. Example: head ending at index 96 with Content-Length
  // 10 gives wanted = 96 + 4 + 10 = 110.
  size_t wanted = std::string::npos;
  const auto deadline = std::chrono::steady_clock::now() + kRequestBudget;
  while (!stop_ && std::chrono::steady_clock::now() < deadline) {
    if (wanted != std::string::npos && request.size() >= wanted) break;
    if (!WaitReadable(client, kSliceMs)) continue;
    char buffer[4096];
    long got = ReceiveSome(client, buffer, sizeof buffer);
    // Peer closed or error: the request is recorded as far as it came.
    if (got <= 0) break;
    request.append(buffer, static_cast<size_t>(got));
    size_t headEnd = request.find("\r\n\r\n");
    // Computed once; the slice keeps the last header's "\r\n".
    if (wanted == std::string::npos && headEnd != std::string::npos)
      wanted = headEnd + 4 + DeclaredLength(std::string_view(request).substr(0, headEnd + 2));
  }
  {
    // Recorded before the script runs, so WaitForRequests sees requests whose answer is silence.
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.push_back(request);
  }
  Answer answer = script_(request);
  if (answer.silent) {
    // Hold the connection open without a word until stopped or the client leaves.
    const auto silenceEnd = std::chrono::steady_clock::now() + kSilenceBudget;
    while (!stop_ && std::chrono::steady_clock::now() < silenceEnd) {
      // Reads are discarded; they only reveal when the peer has closed.
      if (WaitReadable(client, kSliceMs)) {
        char buffer[512];
        if (ReceiveSome(client, buffer, sizeof buffer) <= 0) break;
      }
    }
    return;
  }
  for (const Answer::Step& step : answer.steps) {
    // On a failed send the connection is dropped without a shutdown; the guard in Serve closes it.
    if (!SendAll(client, step.bytes)) return;
    if (step.pauseMs > 0 && !PauseUnlessStopped(step.pauseMs)) return;
  }
  for (size_t sent = 0; !answer.endless.empty() && sent < kEndlessBudget; sent += answer.endless.size()) {
    if (!SendAll(client, answer.endless)) return;
  }
  // Ends the response; with "Connection: close" the client reads to end of stream.
  ShutdownSending(client);
}

// True only when every byte went out; stopping midway leaves bytes and gives false.
bool HttpServer::SendAll(SocketId client, std::string_view bytes) {
  while (!bytes.empty() && !stop_) {
    if (!WaitWritable(client, kSliceMs)) continue;
    long sent = SendSome(client, bytes.data(), bytes.size());
    if (sent <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(sent));
  }
  return bytes.empty();
}

bool HttpServer::PauseUnlessStopped(int ms) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < end) {
    if (stop_) return false;
    // Sleeps at most 5 ms at a time so a stop is noticed quickly.
    std::this_thread::sleep_for(std::chrono::milliseconds(std::min(ms, 5)));
  }
  return true;
}

}  // namespace kestara::test
