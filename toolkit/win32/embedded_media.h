// The embedded media files as the build writes them into the program
// (embed_media.cmake makes the table from resources/media).
#pragma once

#include <cstddef>

namespace kestara::win32 {

struct EmbeddedFile {
  const char* name;  // the file's name under resources/media
  const unsigned char* bytes;
  std::size_t size;
};

extern const EmbeddedFile kEmbeddedFiles[];
extern const std::size_t kEmbeddedFileCount;

}  // namespace kestara::win32
