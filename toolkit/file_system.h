// What the whole-file operations of toolkit.h need of the platform's file
// system. Names are local text, never empty; each toolkit turns them into
// its paths (a name its file dialog handed out stands for the path chosen
// in it).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kestara::platform {

// Any directory entry counts, also a directory or a dangling link.
bool EntryExists(const std::string& name);

// The content of a regular file of at most limit bytes; none otherwise.
std::optional<std::string> ReadRegularFile(const std::string& name, std::size_t limit);

// Replaces the whole file, or creates it; false leaves an existing file as it was.
bool ReplaceFileContent(const std::string& name, std::string_view bytes);

}  // namespace kestara::platform
