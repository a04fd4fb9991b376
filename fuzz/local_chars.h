// A plain model of how local text splits into characters, written apart
// from the translation client so that the targets can check its searches,
// trims and replacements against it: a byte of 0x80 or above and the byte
// after it are one character; a lead byte at the very end stands alone.
#pragma once

#include <string_view>
#include <vector>

namespace kestara::fuzzing {

// starts[i] is true when a character starts at byte i; starts[size] is true.
inline std::vector<bool> CharStarts(std::string_view text) {
  std::vector<bool> starts(text.size() + 1, false);
  size_t i = 0;
  while (i < text.size()) {
    starts[i] = true;
    i += (static_cast<unsigned char>(text[i]) >= 0x80 && i + 1 < text.size()) ? 2 : 1;
  }
  starts[text.size()] = true;
  return starts;
}

inline size_t CharLengthAt(std::string_view text, size_t i) {
  return (static_cast<unsigned char>(text[i]) >= 0x80 && i + 1 < text.size()) ? 2 : 1;
}

}  // namespace kestara::fuzzing
