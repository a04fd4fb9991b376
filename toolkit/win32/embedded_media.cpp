// The embedded media, looked up by file name in the table the build wrote.
#include "toolkit/win32/embedded_media.h"

#include <map>
#include <string>

#include "toolkit/media.h"

namespace kestara {

const Bytes& Media(const std::string& name) {
  static const Bytes none;
  // Built once: callers keep references to the buffers.
  static const std::map<std::string, Bytes, std::less<>> files = [] {
    std::map<std::string, Bytes, std::less<>> table;
    for (std::size_t i = 0; i < win32::kEmbeddedFileCount; ++i) {
      const win32::EmbeddedFile& file = win32::kEmbeddedFiles[i];
      table.emplace(file.name, Bytes(reinterpret_cast<const char*>(file.bytes), file.size));
    }
    return table;
  }();
  const auto found = files.find(name);
  return found == files.end() ? none : found->second;
}

}  // namespace kestara
