// HttpRequest against a loopback server that answers with the fuzzer's
// bytes: raw responses of any shape, framed bodies whose bytes must come
// back exactly, chunked bodies, and the whole translation exchange.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/check.h"
#include "fuzz/page_markers.h"
#include "fuzz/replay_server.h"
#include "fuzz/toolkit_stand_in.h"
#include "toolkit/forms/main_window.h"
#include "translate/http_client.h"
#include "translate/percent_codec.h"
#include "translate/translation.h"

namespace {

using kestara::fuzzing::ReplayServer;

std::string Url() { return "http://127.0.0.1:" + std::to_string(ReplayServer::Instance().port()) + "/translate"; }

std::string UpToZero(const std::string& bytes) { return bytes.substr(0, bytes.find('\0')); }

std::string FramedHead(size_t length) {
  return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(length) + "\r\n\r\n";
}

// The body split at the places the fuzzer chose, each piece sent by itself.
std::vector<std::string> Pieces(FuzzedDataProvider& input, const std::string& head) {
  std::vector<std::string> pieces{head};
  while (input.remaining_bytes() > 0) pieces.push_back(input.ConsumeRandomLengthString(2048));
  return pieces;
}

std::string Joined(const std::vector<std::string>& pieces, size_t from) {
  std::string out;
  for (size_t k = from; k < pieces.size(); ++k) out += pieces[k];
  return out;
}

std::string Exchange(std::vector<std::string> answer, std::string* rawHeaders) {
  ReplayServer::Instance().SetAnswer(std::move(answer));
  kestara::fuzzing::ResetStandIn();
  std::string body = kestara::HttpRequest(Url(), "POST", std::nullopt, "", "i=x", rawHeaders);
  FUZZ_CHECK(ReplayServer::Instance().WaitServed());
  return body;
}

void RawResponse(const std::string& bytes) {
  std::string headers;
  const std::string body = Exchange({bytes}, &headers);
  FUZZ_CHECK(body.find('\0') == std::string::npos);
  FUZZ_CHECK(body.size() <= bytes.size());
  FUZZ_CHECK(headers.size() <= bytes.size());
}

void FramedResponse(FuzzedDataProvider& input) {
  std::vector<std::string> pieces = Pieces(input, "");
  const std::string sent = Joined(pieces, 1);
  pieces[0] = FramedHead(sent.size());
  std::string headers;
  const std::string body = Exchange(pieces, &headers);
  FUZZ_CHECK(body == UpToZero(sent));
  FUZZ_CHECK(headers == pieces[0]);
  // An event pump before every piece of at most 512 bytes.
  FUZZ_CHECK(kestara::fuzzing::PumpCount() >= static_cast<int>((sent.size() + 511) / 512));
}

void ChunkedResponse(FuzzedDataProvider& input) {
  std::vector<std::string> chunks;
  while (input.remaining_bytes() > 0) chunks.push_back(input.ConsumeRandomLengthString(2048));
  std::vector<std::string> pieces{"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"};
  std::string sent;
  for (const std::string& chunk : chunks) {
    if (chunk.empty()) continue;  // a zero-size chunk would end the body
    char size[32];
    std::snprintf(size, sizeof size, "%zx\r\n", chunk.size());
    pieces.push_back(size + chunk + "\r\n");
    sent += chunk;
  }
  pieces.push_back("0\r\n\r\n");
  const std::string body = Exchange(pieces, nullptr);
  FUZZ_CHECK(body == UpToZero(sent));
}

// The client's whole road: post the form, decode the page, cut the result.
void Translation(FuzzedDataProvider& input) {
  using kestara::Control;
  using kestara::Prop;
  const std::string pageBytes = input.ConsumeRemainingBytesAsString();
  ReplayServer::Instance().SetAnswer({FramedHead(pageBytes.size()), pageBytes});
  kestara::fuzzing::ResetStandIn();
  kestara::fuzzing::SetStandInProp(Control{kestara::kMainWindow, kestara::main_window::kDirectionBox},
                                   Prop::CurrentSelection, kestara::Value(0));
  kestara::fuzzing::SetStandInProp(Control{kestara::kMainWindow, kestara::main_window::kSourceBox}, Prop::Text,
                                   kestara::Value("hello"));
  const kestara::TranslateOutcome outcome = kestara::Translate(Url());
  FUZZ_CHECK(ReplayServer::Instance().WaitServed());
  // A result area is a start marker with an end marker after it; without
  // one the answer counts as holding no translation and the box is empty.
  const std::string page = kestara::PercentDecode(UpToZero(pageBytes));
  const std::string area =
      kestara::ExtractBetween(page, kestara::fuzzing::kResultStart, kestara::fuzzing::kResultEnd, true);
  const bool hasArea = area.size() >= std::string_view(kestara::fuzzing::kResultStart).size() +
                                          std::string_view(kestara::fuzzing::kResultEnd).size();
  const std::string expected =
      hasArea ? kestara::ExtractBetween(page, kestara::fuzzing::kResultStart, kestara::fuzzing::kResultEnd)
              : std::string();
  FUZZ_CHECK(outcome.failure ==
             (hasArea ? kestara::TranslateFailure::kNone : kestara::TranslateFailure::kNoTranslation));
  FUZZ_CHECK(kestara::GetProp(Control{kestara::kMainWindow, kestara::main_window::kResultBox}, Prop::Text).Text() ==
             expected);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  switch (input.ConsumeIntegralInRange<int>(0, 3)) {
    case 0: RawResponse(input.ConsumeRemainingBytesAsString()); break;
    case 1: FramedResponse(input); break;
    case 2: ChunkedResponse(input); break;
    default: Translation(input); break;
  }
  return 0;
}
