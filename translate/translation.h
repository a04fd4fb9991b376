// One exchange with the translation service: the main window's source
// text goes out as the service's form, the translation comes back into the
// result box.
#pragma once

#include <string>
#include <string_view>

namespace kestara {

// Why an exchange brought no translation.
enum class TranslateFailure {
  kNone,           // the translation (possibly empty) is in the result box
  kNoConnection,   // the service could not be reached, went silent or broke off
  kErrorStatus,    // the service answered with a status other than 2xx
  kNoTranslation,  // the answer holds no result area (the page may have changed)
};

struct TranslateOutcome {
  TranslateFailure failure = TranslateFailure::kNone;
  int status = 0;  // the service's status code, when it answered
};

// Reads the direction combo and the source box of the main window, posts
// the form to the service's translate page, writes the translation (empty
// when the exchange failed) into the result box and hides the busy notice
// and animation. A direction outside the three known ones is fatal error 9,
// reported before any request.
TranslateOutcome Translate();
// The same against another page (the service's URL is a build constant).
TranslateOutcome Translate(const std::string& pageUrl);

// Whether the page holds the result area: a start marker with an end
// marker after it (the area itself may be empty).
bool HasResultArea(std::string_view page);

// The text from the last occurrence of `start` through the last occurrence
// of `end` (both searched over the whole text, by characters); without
// keepMarkers every occurrence of both markers is removed from it. Empty
// when the markers do not frame anything.
std::string ExtractBetween(std::string_view text, std::string_view start, std::string_view end,
                           bool keepMarkers = false);

}  // namespace kestara
