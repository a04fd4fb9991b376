// The ICCCM STRING form of UTF-8 text: ISO Latin-1.
#pragma once

#include <string>
#include <string_view>

namespace kestara::keeper {

// Characters beyond Latin-1, and malformed bytes, become "?".
std::string Utf8ToLatin1(std::string_view utf8);

}  // namespace kestara::keeper
