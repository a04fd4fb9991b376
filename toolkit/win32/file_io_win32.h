// Whole-file reading and replacing on a Windows file system, by wide path.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kestara::win32 {

// Any directory entry of that name, a directory too.
bool EntryExists(const std::wstring& path);

// The whole content of a regular file of at most `limit` bytes; nothing
// for a directory, a device or a pipe, for a larger file and for a failed
// read.
std::optional<std::string> ReadRegularFile(const std::wstring& path, std::size_t limit);

// Makes `bytes` the whole content of the file, created when missing. An
// existing file keeps its attributes and security. False, with an
// existing file left as it was, when it is a directory, read-only or
// cannot be written, or when the bytes do not fit.
bool ReplaceFileContent(const std::wstring& path, std::string_view bytes);

}  // namespace kestara::win32
