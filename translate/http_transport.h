// The platform's part of an HTTP exchange: moving one checked request and
// its answer. The checks, the header text and what is handed back to the
// caller are shared (http_client.cpp); each platform has its own transport.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "translate/http_client.h"

namespace kestara {

constexpr char kHttpUserAgent[] = "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.0)";
constexpr size_t kHttpPieceSize = 512;  // largest piece handed on between two event pumps

// A request that passed every check.
struct HttpPlan {
  std::string host;    // a plain host name in lower case
  int port = 80;       // 1..65535
  std::string target;  // the path, escaped for the request line
  bool isGet = true;
  std::string verb;                  // "GET", or the caller's spelling of POST
  std::optional<std::string> proxy;  // not empty when given
  std::string headerText;            // the completed header lines, CR LF separated
  std::string_view body;             // sent only when !isGet
  HttpTimeLimits limits;
};

// Runs the exchange with the toolkit's PumpEvents before every piece of the
// body and after every wait; it waits in WaitServingWindows, so the windows
// are served the moment their events come. The result's body is everything read (not yet
// cut at a zero byte); `headers` receives the final response's header
// block as received, or nothing.
HttpResult RunHttpTransport(const HttpPlan& plan, std::string& headers);

}  // namespace kestara
