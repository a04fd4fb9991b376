// kestara-clipboard-keeper WINDOW: keeps the clipboard text of a program that
// ends. Reads the text (UTF-8) from its standard input, takes the CLIPBOARD
// selection from WINDOW if that window still owns it, tells the program
// "kept", "gone" (another program owns the clipboard now) or "failed" on its
// standard output, then serves the text until another program takes the
// clipboard or the X server goes.
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "clipboard_keeper/bounded_input.h"
#include "clipboard_keeper/selection_owner_x11.h"

namespace {

// The edit boxes hold at most this much text.
constexpr std::size_t kLargestText = 64u << 20;
constexpr auto kInputSilence = std::chrono::seconds(5);

void Tell(const char* word) {
  std::printf("%s\n", word);
  std::fflush(stdout);
  // The program stops listening; nothing of it stays open here.
  const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (null >= 0) {
    ::dup2(null, STDOUT_FILENO);
    ::close(null);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OWNER-WINDOW < text\n", argv[0]);
    return 2;
  }
  char* end = nullptr;
  const unsigned long previous = std::strtoul(argv[1], &end, 0);
  if (end == argv[1] || *end != '\0' || previous == 0 || previous > 0xFFFFFFFFul) return 2;
  // The program that started it is gone soon: its session's hang-up, its
  // working folder and whatever it left open are no concern of the keeper's.
  std::signal(SIGHUP, SIG_IGN);
  std::signal(SIGPIPE, SIG_IGN);
  if (::chdir("/") != 0) return 1;

  std::optional<std::string> text = kestara::keeper::ReadAll(STDIN_FILENO, kLargestText, kInputSilence);
  ::close(STDIN_FILENO);
  if (!text) {
    Tell("failed");
    return 1;
  }
  kestara::keeper::SelectionOwner owner(std::move(*text));
  switch (owner.TakeFrom(static_cast<xcb_window_t>(previous))) {
    case kestara::keeper::TakeOver::kKept:
      Tell("kept");
      owner.Serve();
      return 0;
    case kestara::keeper::TakeOver::kGone: Tell("gone"); return 0;
    case kestara::keeper::TakeOver::kFailed: Tell("failed"); return 1;
  }
  return 1;
}
