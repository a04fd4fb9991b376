// UrlHost, UrlPort, UrlPath and CompleteHeaderText against plain models of
// the URL split and of the default header lines.
#include <fuzzer/FuzzedDataProvider.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/check.h"
#include "fuzz/local_chars.h"
#include "translate/http_client.h"

namespace {

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Every ASCII letter folded, second bytes of pairs included (for searching
// ASCII names, which never start on a second byte).
std::string LowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = Lower(c);
  return out;
}

// Letters folded character by character: the second byte of a pair stays.
std::string LowerLocal(std::string_view text) {
  std::string out(text);
  for (size_t i = 0; i < out.size(); i += kestara::fuzzing::CharLengthAt(out, i)) out[i] = Lower(out[i]);
  return out;
}

// The host part and where the "/" after it is (npos when there is none).
std::string_view HostPart(std::string_view url, size_t* slash) {
  const size_t begin = LowerAscii(url.substr(0, 7)) == "http://" ? 7 : 0;
  *slash = url.find('/', begin);
  return url.substr(begin, (*slash == std::string_view::npos ? url.size() : *slash) - begin);
}

std::string ModelHost(std::string_view url) {
  size_t slash;
  const std::string_view host = HostPart(url, &slash);
  return LowerLocal(host.substr(0, host.find(':')));
}

int ModelPort(std::string_view url) {
  size_t slash;
  const std::string_view host = HostPart(url, &slash);
  const size_t colon = host.find(':');
  if (colon == std::string_view::npos) return 80;
  long long port = 0;
  for (size_t i = colon + 1; i < host.size() && host[i] >= '0' && host[i] <= '9'; ++i) {
    port = port * 10 + (host[i] - '0');
    if (port > INT_MAX) port = INT_MAX;  // a huge number stays at the largest
  }
  return static_cast<int>(port);
}

std::string ModelPath(std::string_view url) {
  size_t slash;
  HostPart(url, &slash);
  return slash == std::string_view::npos ? "/" : std::string(url.substr(slash));
}

// Whether `name` occurs, ASCII letters folded, starting on a character.
bool ContainsNoCase(std::string_view text, std::string_view name) {
  const std::string folded = LowerAscii(text);
  const std::string what = LowerAscii(name);
  const std::vector<bool> starts = kestara::fuzzing::CharStarts(text);
  for (size_t pos = folded.find(what); pos != std::string::npos; pos = folded.find(what, pos + 1))
    if (starts[pos]) return true;
  return false;
}

std::string ModelHeaders(std::string_view url, std::string_view headers, bool isGet, std::string_view body) {
  std::string text(headers);
  if (!ContainsNoCase(text, "Accept: "))
    text +=
        "Accept: image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, application/x-shockwave-flash, "
        "application/vnd.ms-excel, application/vnd.ms-powerpoint, application/msword, */*\r\n";
  if (!ContainsNoCase(text, "Referer: ")) text += "Referer: " + std::string(url) + "\r\n";
  if (!ContainsNoCase(text, "Accept-Language: ")) text += "Accept-Language: zh-cn\r\n";
  if (!isGet && !body.empty()) {
    text += "Content-Type: application/x-www-form-urlencoded\r\n";
    text += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const bool isGet = input.ConsumeBool();
  const std::string headers = input.ConsumeRandomLengthString(256);
  const std::string body = input.ConsumeRandomLengthString(64);
  const std::string url = input.ConsumeRemainingBytesAsString();

  const std::string host = kestara::UrlHost(url);
  const std::string path = kestara::UrlPath(url);
  FUZZ_CHECK(host == ModelHost(url));
  FUZZ_CHECK(kestara::UrlPort(url) == ModelPort(url));
  FUZZ_CHECK(path == ModelPath(url));
  FUZZ_CHECK(host.find_first_of(":/") == std::string::npos);
  FUZZ_CHECK(!path.empty() && path[0] == '/');

  const std::string text = kestara::CompleteHeaderText(url, headers, isGet, body);
  FUZZ_CHECK(text == ModelHeaders(url, headers, isGet, body));
  // The caller's lines come first, untouched.
  FUZZ_CHECK(text.compare(0, headers.size(), headers) == 0);
  return 0;
}
