// The text of a text file, as people save them, in local text. A
// byte-order mark names the encoding (UTF-8, UTF-16 LE, UTF-16 BE) and is
// not part of the text. Without one, bytes that are valid UTF-8 and hold
// at least one multi-byte sequence are UTF-8; all others are local text
// already and stay byte for byte. The text ends before its first zero or
// end-of-file mark (U+0000, U+001A; in local text the bytes 0x00, 0x1A).
// Nothing is refused: a character GBK lacks and a malformed sequence (a cut
// last character, a lone surrogate, an odd UTF-16 length) each become '?'.
#pragma once

#include <string>
#include <string_view>

namespace kestara {

std::string LocalTextOfFile(std::string_view fileBytes);

}  // namespace kestara
