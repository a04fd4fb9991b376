// The checks every request passes before the platform's transport moves it,
// and what the caller gets back.
#include "translate/http_client.h"

#include "translate/http_transport.h"
#include "translate/local_text.h"

namespace kestara {
namespace {

HttpTimeLimits& TimeLimits() {
  static HttpTimeLimits limits;
  return limits;
}

// Control bytes other than the ones allowed (line ends and tabs for header
// text) would let a value smuggle lines into the request.
bool HasControlBytes(std::string_view text, std::string_view allowed = {}) {
  for (char c : text) {
    unsigned char b = static_cast<unsigned char>(c);
    if ((b < 0x20 || b == 0x7F) && allowed.find(c) == std::string_view::npos) return true;
  }
  return false;
}

bool IsHostName(std::string_view host) {
  if (host.empty()) return false;
  for (char c : host) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_';
    if (!ok) return false;
  }
  return true;
}

// The path as a request target: bytes a request line cannot carry (space,
// control and non-ASCII bytes) are percent-escaped, the rest goes verbatim.
std::string RequestTarget(std::string_view path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (char c : path) {
    unsigned char b = static_cast<unsigned char>(c);
    if (b <= 0x20 || b >= 0x7F) {
      out += '%';
      out += kHex[b >> 4];
      out += kHex[b & 0x0F];
    } else {
      out += c;
    }
  }
  return out;
}

HttpResult Exchange(std::string_view url, std::string_view method, const std::optional<std::string>& proxy,
                    std::string_view extraHeaders, std::string_view body, std::string* rawHeaders) {
  if (rawHeaders) rawHeaders->clear();
  HttpPlan plan;
  plan.host = UrlHost(url);
  plan.port = UrlPort(url);
  if (plan.port == 0) plan.port = 80;  // like the platform library: no port means the default one
  if (!IsHostName(plan.host) || plan.port > 65535 || HasControlBytes(url) || HasControlBytes(extraHeaders, "\r\n\t") ||
      (proxy && (proxy->empty() || HasControlBytes(*proxy)))) {
    return HttpResult{};
  }
  plan.isGet = ToUpperAscii(method) != "POST";
  plan.verb = plan.isGet ? std::string("GET") : std::string(method);
  plan.target = RequestTarget(UrlPath(url));
  plan.proxy = proxy;
  plan.headerText = CompleteHeaderText(url, extraHeaders, plan.isGet, body);
  plan.body = body;
  plan.limits = TimeLimits();

  std::string headers;
  HttpResult result = RunHttpTransport(plan, headers);
  // The whole header block is handed back, however long it is.
  if (rawHeaders) *rawHeaders = std::move(headers);
  std::string& response = result.body;
  if (size_t zero = response.find('\0'); zero != std::string::npos) response.resize(zero);
  return result;
}

}  // namespace

HttpResult HttpExchange(std::string_view url, std::string_view method, const std::optional<std::string>& proxy,
                        std::string_view extraHeaders, std::string_view body, std::string* rawHeaders) {
  try {
    return Exchange(url, method, proxy, extraHeaders, body, rawHeaders);
  } catch (...) {  // out of memory: the answer could not be taken in
    if (rawHeaders) rawHeaders->clear();
    HttpResult failed;
    failed.outcome = HttpOutcome::kBadAnswer;
    return failed;
  }
}

std::string HttpRequest(std::string_view url, std::string_view method, const std::optional<std::string>& proxy,
                        std::string_view extraHeaders, std::string_view body, std::string* rawHeaders) {
  return HttpExchange(url, method, proxy, extraHeaders, body, rawHeaders).body;
}

void SetHttpTimeLimitsForTesting(const HttpTimeLimits& limits) { TimeLimits() = limits; }

}  // namespace kestara
