/*
 * Builds the service's form from the main window's direction combo and trimmed source text, posts
 * it, and turns the exchange's result into a TranslateOutcome through Judge. Only an answered
 * exchange has its page percent-decoded and searched for the result markers; a page lacking them
 * becomes kNoTranslation.
 */
#include "translate/translation.h"

#include <cstdint>

#include "translate/service_url.h"
#include "toolkit/forms/main_window.h"
#include "toolkit/toolkit.h"
#include "translate/http_client.h"
#include "translate/local_text.h"
#include "translate/percent_codec.h"

namespace kestara {
namespace {

constexpr char kFormPrefix[] = "ue=UTF-8&keyfrom=fanyi.web&o=&action=%E7%BF%BB%E8%AF%91";
constexpr char kResultStart[] = "wrap=\"SOFT\" name=\"o\">";
constexpr char kResultEnd[] = "</textarea></p>";
constexpr int kFatalBadDirection = 9;

Control MainWindowControl(const char* name) { return Control{kMainWindow, name}; }

// What the exchange itself tells; the page is judged afterwards.
TranslateOutcome Judge(const HttpResult& answer) {
  switch (answer.outcome) {
    case HttpOutcome::kAnswered: return {TranslateFailure::kNone, answer.status};
    case HttpOutcome::kErrorStatus: return {TranslateFailure::kErrorStatus, answer.status};
    case HttpOutcome::kBadAnswer: return {TranslateFailure::kNoTranslation, answer.status};
    case HttpOutcome::kNoConnection: break;
  }
  return {TranslateFailure::kNoConnection, answer.status};
}

}  // namespace

std::string ExtractBetween(std::string_view text, std::string_view start, std::string_view end, bool keepMarkers) {
  const long long s = FindLast(text, start);
  const long long e = FindLast(text, end);
  // Positions from FindLast are used as 1-based. Example: in "a<b>x</b>", start "<b>" is at 2 and
  // end "</b>" at 6, so length 6-2+4 = 8 copies "<b>x</b>" from index 1; stripping the markers
  // leaves "x".
  const long long length = e - s + static_cast<long long>(end.size());
  const long long size = static_cast<long long>(text.size());
  // Empty when no start is found or the last end marker finishes no later than where the last
  // start begins.
  if (s < 1 || s > size || length <= 0) return std::string();
  std::string part(text.substr(static_cast<size_t>(s - 1), static_cast<size_t>(length)));
  if (keepMarkers) return part;
  return ReplaceAll(ReplaceAll(part, start, ""), end, "");
}

bool HasResultArea(std::string_view page) {
  const int start = FindLast(page, kResultStart);
  const int end = FindLast(page, kResultEnd);
  // Subtracting one from sizeof gives the marker's length, so an end directly after the start, an
  // empty area, still counts.
  return start >= 1 && end >= start + static_cast<int>(sizeof kResultStart - 1);
}

TranslateOutcome Translate() { return Translate(ServiceUrl()); }

TranslateOutcome Translate(const std::string& pageUrl) {
  std::string body = kFormPrefix;
  // Zero-based selection plus one: selection 0 gives AUTO, 2 gives ZH_CN2EN.
  const std::int64_t direction =
      GetProp(MainWindowControl(main_window::kDirectionBox), Prop::CurrentSelection).Number() + 1;
  const char* code = nullptr;
  switch (direction) {
    case 1: code = "AUTO"; break;
    case 2: code = "EN2ZH_CN"; break;
    case 3: code = "ZH_CN2EN"; break;
    default: ReportFatalError(kFatalBadDirection);
  }
  body += "&type=";
  body += code;
  const std::string source = TrimSpaces(GetProp(MainWindowControl(main_window::kSourceBox), Prop::Text).Text());
  body += "&i=";
  body += PercentEncodeFormValue(source);

  // The page URL doubles as the Referer header.
  const HttpResult answer = HttpExchange(pageUrl, "POST", std::nullopt, "Referer: " + pageUrl + "\r\n", body);
  TranslateOutcome outcome = Judge(answer);
  std::string result;
  if (outcome.failure == TranslateFailure::kNone) {
    const std::string page = PercentDecode(answer.body);
    if (HasResultArea(page)) {
      result = ExtractBetween(page, kResultStart, kResultEnd);
    } else {
      outcome = TranslateOutcome{TranslateFailure::kNoTranslation, answer.status};
    }
  }

  // Runs on every outcome, so a failure leaves the result box empty; the busy controls are hidden
  // either way.
  SetProp(MainWindowControl(main_window::kResultBox), Prop::Text, Value(result));
  SetProp(MainWindowControl(main_window::kBusyLabel), Prop::Visible, Value(false));
  SetProp(MainWindowControl(main_window::kBusyPicture), Prop::Visible, Value(false));
  return outcome;
}

}  // namespace kestara
