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

}  // namespace

std::string ExtractBetween(std::string_view text, std::string_view start, std::string_view end,
                           bool keepMarkers) {
  const long long s = FindLast(text, start);
  const long long e = FindLast(text, end);
  const long long length = e - s + static_cast<long long>(end.size());
  const long long size = static_cast<long long>(text.size());
  if (s < 1 || s > size || length <= 0) return std::string();
  std::string part(text.substr(static_cast<size_t>(s - 1), static_cast<size_t>(length)));
  if (keepMarkers) return part;
  return ReplaceAll(ReplaceAll(part, start, ""), end, "");
}

void Translate() { Translate(ServiceUrl()); }

void Translate(const std::string& pageUrl) {
  std::string body = kFormPrefix;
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

  const std::string page =
      HttpRequest(pageUrl, "POST", std::nullopt, "Referer: " + pageUrl + "\r\n", body);
  const std::string result = ExtractBetween(PercentDecode(page), kResultStart, kResultEnd);

  SetProp(MainWindowControl(main_window::kResultBox), Prop::Text, Value(result));
  SetProp(MainWindowControl(main_window::kBusyLabel), Prop::Visible, Value(false));
  SetProp(MainWindowControl(main_window::kBusyPicture), Prop::Visible, Value(false));
}

}  // namespace kestara
