/*
 * Maps UTF-8 to one byte per character, keeping code points up to U+00FF and writing '?' for
 * everything else.
 */
#include "clipboard_keeper/latin1.h"

#include <cstddef>

namespace kestara::keeper {

std::string Utf8ToLatin1(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      out.push_back(static_cast<char>(lead));
      ++i;
      continue;
    }
    // A stray continuation byte, or a lead above 0xF4, counts as one byte. The scan below stops at
    // the first byte that is not a continuation, so a cut-off sequence becomes a single '?'.
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (lead > 0xF4) length = 1;
    std::size_t taken = 1;
    while (taken < length && i + taken < utf8.size() && (static_cast<unsigned char>(utf8[i + taken]) & 0xC0) == 0x80) {
      ++taken;
    }
    // Only a complete two-byte character can be U+0080..U+00FF.
    if (length == 2 && taken == 2 && lead <= 0xC3) {
      const auto trail = static_cast<unsigned char>(utf8[i + 1]);
      // For C3 A9 this gives (0x03 << 6) | 0x29 = 0xE9.
      out.push_back(static_cast<char>(((lead & 0x1F) << 6) | (trail & 0x3F)));
      if (lead < 0xC2) out.back() = '?';  // overlong forms of ASCII
    } else {
      out.push_back('?');
    }
    i += taken;
  }
  return out;
}

}  // namespace kestara::keeper
