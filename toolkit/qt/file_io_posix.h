// Whole-file reading and replacing on a POSIX file system. Paths are the
// file system's own bytes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kestara {

// Any directory entry of that name, also a dangling link.
bool EntryExists(const std::string& path);

// The whole content of a regular file of at most `limit` bytes; nothing
// for any other entry (a pipe or a device is never opened), for a larger
// file and for a failed read.
std::optional<std::string> ReadRegularFile(const std::string& path, std::size_t limit);

// Makes `bytes` the whole content of the file, created when missing. A
// link is followed and stays a link; an existing file keeps its
// permissions and owner. False, with an existing file left as it was, when
// the file cannot be written or the bytes do not fit.
bool ReplaceFileContent(const std::string& path, std::string_view bytes);

}  // namespace kestara
