// The transport over WinINet. WinINet's calls block, so the exchange runs
// on a worker thread of its own, which signals an event whenever it hands
// something over; the window thread sleeps on that event and its windows'
// input together, and pumps events before every piece of at most 512 bytes. The connect limit is WinINet's
// connect time-out; the silence limit is its send and receive time-outs,
// which run anew with every socket call, so any byte that moves counts.
#include "translate/http_transport.h"

#include <windows.h>
#include <wininet.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

#include "toolkit/toolkit.h"

namespace kestara {
namespace {

struct InternetHandleCloser {
  void operator()(void* h) const { InternetCloseHandle(h); }
};
using InternetHandle = std::unique_ptr<void, InternetHandleCloser>;

struct EventCloser {
  void operator()(void* h) const { CloseHandle(h); }
};
using Event = std::unique_ptr<void, EventCloser>;

// What the worker hands to the window thread.
struct Shared {
  std::mutex mutex;
  Event changed{CreateEventW(nullptr, FALSE, FALSE, nullptr)};  // auto-reset: set for every hand-over
  std::string pending;  // body bytes not yet handed on
  bool done = false;
  bool cancelled = false;  // the window thread left; the worker stops at its next step
};

// How the worker's exchange ended; read by the window thread once it is done.
struct Ending {
  HttpOutcome outcome = HttpOutcome::kNoConnection;
  int status = 0;
  std::string headers;
  bool dropBody = false;  // too large: what arrived is no answer
};

void SetTimeout(HINTERNET h, DWORD option, std::chrono::milliseconds limit) {
  DWORD ms = static_cast<DWORD>(limit.count());
  InternetSetOptionA(h, option, &ms, sizeof ms);
}

// The limits go on every handle: not every WinINet passes them on.
void SetTimeouts(HINTERNET h, const HttpTimeLimits& limits) {
  SetTimeout(h, INTERNET_OPTION_CONNECT_TIMEOUT, limits.connect);
  SetTimeout(h, INTERNET_OPTION_SEND_TIMEOUT, limits.silence);
  SetTimeout(h, INTERNET_OPTION_RECEIVE_TIMEOUT, limits.silence);
}

// How a request that WinINet could not complete ended.
HttpOutcome FailureOf(DWORD error) {
  switch (error) {
    case ERROR_HTTP_INVALID_SERVER_RESPONSE:
    case ERROR_HTTP_INVALID_HEADER:
    case ERROR_HTTP_HEADER_NOT_FOUND: return HttpOutcome::kBadAnswer;
    default:  // cannot resolve, refused, timed out, broken off
      return HttpOutcome::kNoConnection;
  }
}

std::string RawHeaders(HINTERNET request) {
  DWORD size = 0;
  HttpQueryInfoA(request, HTTP_QUERY_RAW_HEADERS_CRLF, nullptr, &size, nullptr);
  if (size == 0) return std::string();
  std::string text(size, '\0');
  if (!HttpQueryInfoA(request, HTTP_QUERY_RAW_HEADERS_CRLF, text.data(), &size, nullptr)) {
    return std::string();
  }
  text.resize(size);
  return text;
}

int StatusCode(HINTERNET request) {
  DWORD status = 0;
  DWORD size = sizeof status;
  if (!HttpQueryInfoA(request, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr)) {
    return 0;
  }
  return static_cast<int>(status);
}

// The declared Content-Length, or -1 when there is none.
long long DeclaredLength(HINTERNET request) {
  char text[32] = {};
  DWORD size = sizeof text;
  if (!HttpQueryInfoA(request, HTTP_QUERY_CONTENT_LENGTH, text, &size, nullptr)) return -1;
  return std::strtoll(text, nullptr, 10);
}

class Worker {
 public:
  Worker(const HttpPlan& plan, Shared& shared) : plan_(plan), shared_(shared) {}

  // Runs the whole exchange; every step hands its result to `ending`.
  void Run(Ending& ending) noexcept {
    try {
      Exchange(ending);
    } catch (...) {  // out of memory
      ending.outcome = HttpOutcome::kBadAnswer;
      ending.dropBody = true;
    }
    std::lock_guard<std::mutex> lock(shared_.mutex);
    shared_.done = true;
    SetEvent(shared_.changed.get());
  }

 private:
  void Exchange(Ending& ending) {
    const char* proxy = plan_.proxy ? plan_.proxy->c_str() : nullptr;
    // Direct means direct: no proxy from the system's settings or the
    // environment. A given proxy takes every host, none bypassed.
    InternetHandle internet(InternetOpenA(kHttpUserAgent, proxy ? INTERNET_OPEN_TYPE_PROXY : INTERNET_OPEN_TYPE_DIRECT,
                                          proxy, proxy ? "" : nullptr, 0));
    if (!internet) return;
    SetTimeouts(internet.get(), plan_.limits);
    DWORD retries = 1;
    InternetSetOptionA(internet.get(), INTERNET_OPTION_CONNECT_RETRIES, &retries, sizeof retries);

    InternetHandle connection(InternetConnectA(internet.get(), plan_.host.c_str(),
                                               static_cast<INTERNET_PORT>(plan_.port), nullptr, nullptr,
                                               INTERNET_SERVICE_HTTP, 0, 0));
    if (!connection) return;
    // Never an answer from the cache. (Keeping answers out of it would add
    // a Cache-Control line of WinINet's own to the request.)
    const DWORD flags = INTERNET_FLAG_NO_AUTO_REDIRECT | INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_COOKIES |
                        INTERNET_FLAG_NO_UI | INTERNET_FLAG_NO_AUTH;
    InternetHandle request(HttpOpenRequestA(connection.get(), plan_.verb.c_str(), plan_.target.c_str(), "HTTP/1.1",
                                            nullptr, nullptr, flags, 0));
    if (!request) return;
    SetTimeouts(request.get(), plan_.limits);

    const bool sendBody = !plan_.isGet && !plan_.body.empty();
    if (!HttpSendRequestA(request.get(), plan_.headerText.c_str(), static_cast<DWORD>(plan_.headerText.size()),
                          sendBody ? const_cast<char*>(plan_.body.data()) : nullptr,
                          sendBody ? static_cast<DWORD>(plan_.body.size()) : 0)) {
      ending.outcome = FailureOf(GetLastError());
      return;
    }
    ending.status = StatusCode(request.get());
    if (ending.status == 0) return;  // the connection closed before a status line came
    ending.headers = RawHeaders(request.get());
    size_t received = ending.headers.size();  // header and body bytes, against the limit
    const long long declared = DeclaredLength(request.get());
    if (declared > static_cast<long long>(kMaxResponseBytes)) {
      ending.outcome = HttpOutcome::kBadAnswer;
      ending.dropBody = true;
      return;
    }
    long long bodyBytes = 0;
    char piece[kHttpPieceSize];
    while (!Cancelled()) {
      DWORD available = 0;
      if (!InternetQueryDataAvailable(request.get(), &available, 0, 0)) {
        ending.outcome = FailureOf(GetLastError());
        return;
      }
      if (available == 0) break;  // the end of the body
      DWORD got = 0;
      const DWORD wanted = available < sizeof piece ? available : static_cast<DWORD>(sizeof piece);
      if (!InternetReadFile(request.get(), piece, wanted, &got)) {
        ending.outcome = FailureOf(GetLastError());
        return;
      }
      if (got == 0) break;
      if (got > kMaxResponseBytes - received) {
        ending.outcome = HttpOutcome::kBadAnswer;
        ending.dropBody = true;
        return;
      }
      received += got;
      bodyBytes += got;
      Hand(std::string_view(piece, got));
    }
    if (Cancelled()) return;
    // A connection closed before the announced length arrived broke off.
    if (declared >= 0 && bodyBytes < declared) return;
    ending.outcome = ending.status >= 200 && ending.status <= 299 ? HttpOutcome::kAnswered : HttpOutcome::kErrorStatus;
  }

  bool Cancelled() {
    std::lock_guard<std::mutex> lock(shared_.mutex);
    return shared_.cancelled;
  }

  void Hand(std::string_view bytes) {
    std::lock_guard<std::mutex> lock(shared_.mutex);
    shared_.pending.append(bytes);
    SetEvent(shared_.changed.get());
  }

  const HttpPlan& plan_;
  Shared& shared_;
};

// Starts the worker and, however the window thread leaves, stops and joins it.
class WorkerThread {
 public:
  WorkerThread(const HttpPlan& plan, Shared& shared, Ending& ending)
      : shared_(shared), worker_(plan, shared), thread_([this, &ending] { worker_.Run(ending); }) {}
  ~WorkerThread() {
    {
      std::lock_guard<std::mutex> lock(shared_.mutex);
      shared_.cancelled = true;
    }
    thread_.join();
  }
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

 private:
  Shared& shared_;
  Worker worker_;
  std::thread thread_;
};

}  // namespace

HttpResult RunHttpTransport(const HttpPlan& plan, std::string& rawHeaders) {
  HttpResult result;
  Shared shared;
  if (!shared.changed) return result;
  Ending ending;
  {
    WorkerThread worker(plan, shared, ending);
    const Waitable handOver{reinterpret_cast<std::intptr_t>(shared.changed.get())};
    std::string arrived;
    bool done = false;
    while (!done) {
      // WinINet keeps the time limits: the worker always ends and says so.
      WaitServingWindows(std::span(&handOver, 1), -1);
      {
        std::lock_guard<std::mutex> lock(shared.mutex);
        arrived.swap(shared.pending);
        done = shared.done;
      }
      // Hand on what arrived in pieces, letting the window work in between.
      for (size_t at = 0; at < arrived.size(); at += kHttpPieceSize) {
        PumpEvents();
        result.body.append(arrived, at, kHttpPieceSize);
      }
      arrived.clear();
      if (!done) PumpEvents();
    }
  }
  result.outcome = ending.outcome;
  result.status = ending.status;
  if (ending.dropBody) std::string().swap(result.body);
  rawHeaders = std::move(ending.headers);
  return result;
}

}  // namespace kestara
