// The text the program hands the keeper on its standard input.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

namespace kestara::keeper {

// Reads fd to its end. Nothing when it holds more than limit bytes, fails,
// or stays silent for longer than silence.
std::optional<std::string> ReadAll(int fd, std::size_t limit, std::chrono::milliseconds silence);

}  // namespace kestara::keeper
