// One character at a time through the platform's CP936 tables. The
// conversions in code_page.cpp walk the text and use these for everything
// beyond ASCII; each platform has its own file.
#pragma once

#include <string>
#include <string_view>

namespace kestara::code_page_chars {

// A character of one or two CP936 bytes to its UTF-16 unit; false when the
// code page has no such character.
bool LocalCharToWide(std::string_view bytes, char16_t& wide);

// A BMP character that is no surrogate to its CP936 bytes, appended to
// `local`; false (and nothing appended) when GBK lacks it.
bool WideCharToLocal(char16_t wide, std::string& local);

}  // namespace kestara::code_page_chars
