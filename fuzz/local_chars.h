// A plain model of how local text splits into characters, written apart
// from the translation client so that the targets can check its searches,
// trims and replacements against it: a lead byte (0x81 to 0xFE) and the
// byte after it are one character; a lead byte at the very end stands
// alone. 0x80 (the euro sign) and 0xFF are characters of one byte.
#pragma once

#include <string_view>
#include <vector>

namespace kestara::fuzzing {

// starts[i] is true when a character starts at byte i; starts[size] is true.
inline bool IsLead(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b >= 0x81 && b <= 0xFE;
}

inline std::vector<bool> CharStarts(std::string_view text) {
  std::vector<bool> starts(text.size() + 1, false);
  size_t i = 0;
  while (i < text.size()) {
    starts[i] = true;
    i += (IsLead(text[i]) && i + 1 < text.size()) ? 2 : 1;
  }
  starts[text.size()] = true;
  return starts;
}

inline size_t CharLengthAt(std::string_view text, size_t i) { return (IsLead(text[i]) && i + 1 < text.size()) ? 2 : 1; }

}  // namespace kestara::fuzzing
