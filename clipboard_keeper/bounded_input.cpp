/*
 * Collects a descriptor's bytes up to end of input. It fails on a read error, on a pause longer
 * than silence, or when the total would go over limit.
 */
#include "clipboard_keeper/bounded_input.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace kestara::keeper {

std::optional<std::string> ReadAll(int fd, std::size_t limit, std::chrono::milliseconds silence) {
  std::string text;
  char buffer[65536];
  for (;;) {
    pollfd ready{fd, POLLIN, 0};
    // Each wait gets the full silence allowance, so slow but steady input is not cut off.
    const int polled = ::poll(&ready, 1, static_cast<int>(silence.count()));
    if (polled < 0 && errno == EINTR) continue;
    if (polled <= 0) return std::nullopt;
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) return text;
    if (text.size() + static_cast<std::size_t>(got) > limit) return std::nullopt;
    text.append(buffer, static_cast<std::size_t>(got));
  }
}

}  // namespace kestara::keeper
