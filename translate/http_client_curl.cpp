// The transport over libcurl's multi interface. The window thread sleeps on
// the transfer's sockets and the windows' events together, so it answers
// both at once and spends nothing while the network is silent.
#include "translate/http_transport.h"

#include <sys/select.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "toolkit/toolkit.h"
#include "translate/curl_library.h"
#include "translate/local_text.h"

namespace kestara {
namespace {

using Clock = std::chrono::steady_clock;

// Every handle is released through the table that made it.
struct EasyDeleter {
  const CurlLibrary* curl;
  void operator()(CURL* h) const { curl->easy_cleanup(h); }
};
struct MultiDeleter {
  const CurlLibrary* curl;
  void operator()(CURLM* h) const { curl->multi_cleanup(h); }
};
struct SlistDeleter {
  const CurlLibrary* curl;
  void operator()(curl_slist* l) const { curl->slist_free_all(l); }
};
using Easy = std::unique_ptr<CURL, EasyDeleter>;
using Multi = std::unique_ptr<CURLM, MultiDeleter>;
using Slist = std::unique_ptr<curl_slist, SlistDeleter>;

// Keeps an easy handle attached to a multi handle for its lifetime.
class Attachment {
 public:
  Attachment(const CurlLibrary& curl, CURLM* multi, CURL* easy) : curl_(curl), multi_(multi), easy_(easy) {
    attached_ = curl_.multi_add_handle(multi_, easy_) == CURLM_OK;
  }
  ~Attachment() {
    if (attached_) curl_.multi_remove_handle(multi_, easy_);
  }
  Attachment(const Attachment&) = delete;
  Attachment& operator=(const Attachment&) = delete;
  bool ok() const { return attached_; }

 private:
  const CurlLibrary& curl_;
  CURLM* multi_;
  CURL* easy_;
  bool attached_;
};

// The library, opened and set up once; nullptr when it cannot be.
const CurlLibrary* OpenedCurl() {
  static const CurlLibrary* const curl = [] {
    const CurlLibrary* library = Curl();
    return library != nullptr && library->global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? library : nullptr;
  }();
  return curl;
}

// What the callbacks collect while the transfer runs.
struct Transfer {
  const CurlLibrary* curl = nullptr;
  CURL* easy = nullptr;
  std::string* body = nullptr;  // the result's body: bytes go there once, uncopied
  bool sized = false;           // the declared length has been looked at
  std::string headers;          // header block of the latest response
  bool headersDone = false;
  bool connected = false;
  size_t received = 0;  // header and body bytes taken, against kMaxResponseBytes
  bool tooLarge = false;
  bool outOfMemory = false;
  Clock::time_point lastActivity = Clock::now();

  // Counts `n` more bytes; false when they would pass the limit.
  bool Take(size_t n) {
    if (n > kMaxResponseBytes - received) {
      tooLarge = true;
      return false;
    }
    received += n;
    return true;
  }
};

// The callbacks run inside libcurl's C code: nothing may be thrown through it.
size_t OnBody(char* data, size_t size, size_t count, void* user) noexcept {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  t->lastActivity = Clock::now();
  if (!t->Take(n)) return CURL_WRITEFUNC_ERROR;
  try {
    if (!t->sized) {
      // A declared length within the limit is taken in at once, without
      // the buffer doubling along the way.
      t->sized = true;
      curl_off_t declared = -1;
      t->curl->easy_getinfo(t->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &declared);
      if (declared > static_cast<curl_off_t>(kMaxResponseBytes)) {
        t->tooLarge = true;
        return CURL_WRITEFUNC_ERROR;
      }
      if (declared > 0) t->body->reserve(static_cast<size_t>(declared));
    }
    t->body->append(data, n);
  } catch (...) {
    t->outOfMemory = true;
    return CURL_WRITEFUNC_ERROR;
  }
  return n;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) noexcept {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  std::string_view line(data, n);
  t->lastActivity = Clock::now();
  if (!t->Take(n)) return CURL_WRITEFUNC_ERROR;
  try {
    // A new status line starts a new block: interim (1xx) answers are dropped.
    if (line.substr(0, 5) == "HTTP/") {
      t->headers.clear();
      t->headersDone = false;
    }
    if (!t->headersDone) {
      t->headers.append(line);
      if (line == "\r\n" || line == "\n") t->headersDone = true;
    }
  } catch (...) {
    t->outOfMemory = true;
    return CURL_WRITEFUNC_ERROR;
  }
  return n;
}

int OnConnected(void* user, char*, char*, int, int) noexcept {
  auto* t = static_cast<Transfer*>(user);
  t->connected = true;
  t->lastActivity = Clock::now();
  return CURL_PREREQFUNC_OK;
}

// How a transfer that libcurl finished with `code` ended.
HttpOutcome OutcomeOf(CURLcode code, long status) {
  switch (code) {
    case CURLE_OK: return status >= 200 && status <= 299 ? HttpOutcome::kAnswered : HttpOutcome::kErrorStatus;
    case CURLE_UNSUPPORTED_PROTOCOL:  // an answer that is not HTTP (no HTTP/0.9 either)
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_RANGE_ERROR:
    case CURLE_TOO_MANY_REDIRECTS: return HttpOutcome::kBadAnswer;
    default:  // cannot resolve, refused, timed out, nothing received, broken off
      return HttpOutcome::kNoConnection;
  }
}

bool StartsWithNoCase(std::string_view line, std::string_view prefix) {
  return line.size() >= prefix.size() && ToLowerAscii(line.substr(0, prefix.size())) == ToLowerAscii(prefix);
}

// The header text as curl's list, one entry per line, plus entries that
// keep curl from adding lines of its own.
Slist HeaderList(const CurlLibrary& curl, std::string_view text, bool isGet, bool hasBody, bool viaProxy) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  auto present = [&](std::string_view name) {
    for (const std::string& line : lines)
      if (StartsWithNoCase(line, name)) return true;
    return false;
  };
  std::vector<std::string> removals;
  if (!present("Accept:")) removals.emplace_back("Accept:");
  removals.emplace_back("Expect:");
  if (!isGet && !hasBody) {
    if (!present("Content-Type:")) removals.emplace_back("Content-Type:");
    if (!present("Content-Length:")) removals.emplace_back("Content-Length:");
  }
  if (viaProxy && !present("Proxy-Connection:")) removals.emplace_back("Proxy-Connection:");

  Slist list(nullptr, SlistDeleter{&curl});
  for (const auto* group : {&lines, &removals}) {
    for (const std::string& line : *group) {
      curl_slist* grown = curl.slist_append(list.get(), line.c_str());
      if (!grown) return Slist(nullptr, SlistDeleter{&curl});
      (void)list.release();
      list.reset(grown);
    }
  }
  return list;
}

// The sockets libcurl waits on now, with their directions.
std::vector<Waitable> TransferSockets(const CurlLibrary& curl, CURLM* multi) {
  fd_set reading, writing, failing;
  FD_ZERO(&reading);
  FD_ZERO(&writing);
  FD_ZERO(&failing);
  int highest = -1;
  std::vector<Waitable> sockets;
  if (curl.multi_fdset(multi, &reading, &writing, &failing, &highest) != CURLM_OK) return sockets;
  for (int fd = 0; fd <= highest; ++fd) {
    const bool read = FD_ISSET(fd, &reading) || FD_ISSET(fd, &failing);
    const bool write = FD_ISSET(fd, &writing);
    if (read || write) sockets.push_back(Waitable{fd, read, write});
  }
  return sockets;
}

// How long to sleep: until libcurl's next deadline or the end of the
// silence, whichever is first. With neither a socket nor a deadline,
// libcurl asks to be called again soon.
int WaitLimit(const CurlLibrary& curl, CURLM* multi, bool anySocket, std::chrono::milliseconds silenceLeft) {
  constexpr long kSoon = 100;
  long deadline = -1;
  if (curl.multi_timeout(multi, &deadline) != CURLM_OK) deadline = kSoon;
  if (deadline < 0) deadline = anySocket ? silenceLeft.count() : kSoon;
  return static_cast<int>(std::clamp<long long>(std::min<long long>(deadline, silenceLeft.count()), 0, 1 << 30));
}

}  // namespace

HttpResult RunHttpTransport(const HttpPlan& plan, std::string& rawHeaders) {
  HttpResult result;
  const CurlLibrary* curl = OpenedCurl();
  if (curl == nullptr) return result;
  const std::string origin = "http://" + plan.host + ":" + std::to_string(plan.port);
  // Through a proxy the request line carries the absolute URL.
  const std::string absolute = plan.port == 80 ? "http://" + plan.host : origin;
  const std::string target = (plan.proxy ? absolute : std::string()) + plan.target;
  Slist headers = HeaderList(*curl, plan.headerText, plan.isGet, !plan.body.empty(), plan.proxy.has_value());
  Multi multi(curl->multi_init(), MultiDeleter{curl});
  Easy easy(curl->easy_init(), EasyDeleter{curl});
  if (!headers || !multi || !easy) return result;

  const HttpTimeLimits& limits = plan.limits;
  std::string& response = result.body;
  Transfer transfer;
  CURL* h = easy.get();
  transfer.curl = curl;
  transfer.easy = h;
  transfer.body = &response;
  curl->easy_setopt(h, CURLOPT_URL, (origin + "/").c_str());
  curl->easy_setopt(h, CURLOPT_REQUEST_TARGET, target.c_str());
  curl->easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http");
  curl->easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl->easy_setopt(h, CURLOPT_USERAGENT, kHttpUserAgent);
  curl->easy_setopt(h, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
  curl->easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
  curl->easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connect.count()));
  if (plan.proxy) {
    curl->easy_setopt(h, CURLOPT_PROXYTYPE, static_cast<long>(CURLPROXY_HTTP));
    curl->easy_setopt(h, CURLOPT_PROXY, plan.proxy->c_str());
    curl->easy_setopt(h, CURLOPT_NOPROXY, "");  // no exceptions from the environment either
  } else {
    curl->easy_setopt(h, CURLOPT_PROXY, "");  // ignore http_proxy and friends
  }
  curl->easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
  if (plan.isGet) {
    curl->easy_setopt(h, CURLOPT_HTTPGET, 1L);
  } else {
    curl->easy_setopt(h, CURLOPT_POST, 1L);
    curl->easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(plan.body.size()));
    curl->easy_setopt(h, CURLOPT_POSTFIELDS, plan.body.data());
    curl->easy_setopt(h, CURLOPT_CUSTOMREQUEST, plan.verb.c_str());
  }
  curl->easy_setopt(h, CURLOPT_WRITEFUNCTION, OnBody);
  curl->easy_setopt(h, CURLOPT_WRITEDATA, &transfer);
  curl->easy_setopt(h, CURLOPT_HEADERFUNCTION, OnHeader);
  curl->easy_setopt(h, CURLOPT_HEADERDATA, &transfer);
  curl->easy_setopt(h, CURLOPT_PREREQFUNCTION, OnConnected);
  curl->easy_setopt(h, CURLOPT_PREREQDATA, &transfer);

  bool finished = false;
  CURLcode code = CURLE_OK;
  {
    Attachment attachment(*curl, multi.get(), h);
    if (!attachment.ok()) return result;
    curl_off_t sent = 0;
    size_t handedOn = 0;  // body bytes the window has had its turns for
    int running = 1;
    while (true) {
      if (curl->multi_perform(multi.get(), &running) != CURLM_OK) break;
      if (transfer.tooLarge) break;
      // What arrived counts in pieces of at most 512 bytes, with the
      // window's turn before each.
      for (; handedOn < response.size(); handedOn += kHttpPieceSize) PumpEvents();
      handedOn = response.size();
      if (!running) break;
      curl_off_t nowSent = 0;
      if (curl->easy_getinfo(h, CURLINFO_SIZE_UPLOAD_T, &nowSent) == CURLE_OK && nowSent != sent) {
        sent = nowSent;
        transfer.lastActivity = Clock::now();
      }
      // Once connected, a silence of the full time-out in both directions ends it.
      const auto silent = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - transfer.lastActivity);
      if (transfer.connected && silent > limits.silence) break;
      const auto silenceLeft = transfer.connected ? limits.silence - silent + std::chrono::milliseconds(1) : limits.connect;
      const std::vector<Waitable> sockets = TransferSockets(*curl, multi.get());
      const int limit = WaitLimit(*curl, multi.get(), !sockets.empty(), silenceLeft);
      // Any byte that arrives counts, also one that does not yet complete
      // a header line.
      if (WaitServingWindows(sockets, limit)) transfer.lastActivity = Clock::now();
      PumpEvents();
    }
    int queued = 0;
    while (CURLMsg* message = curl->multi_info_read(multi.get(), &queued)) {
      if (message->msg == CURLMSG_DONE && message->easy_handle == h) {
        finished = true;
        code = message->data.result;
      }
    }
  }
  long status = 0;
  curl->easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
  result.status = static_cast<int>(status);
  if (transfer.tooLarge || transfer.outOfMemory) {
    result.outcome = HttpOutcome::kBadAnswer;
    std::string().swap(response);  // a torn-off piece of an oversized answer is no answer
  } else {
    // Unfinished means given up: the silence limit ran out.
    result.outcome = finished ? OutcomeOf(code, status) : HttpOutcome::kNoConnection;
  }
  rawHeaders = transfer.headers;
  return result;
}

}  // namespace kestara
