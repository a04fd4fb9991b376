// The embedded media, read from the source tree.
#pragma once

#include <fstream>
#include <iterator>
#include <string>

#include "toolkit/toolkit.h"

namespace kestara::test {

inline Bytes ReadMedia(const char* name) {
  std::ifstream in(std::string(KESTARA_MEDIA_DIR) + "/" + name, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

}  // namespace kestara::test
