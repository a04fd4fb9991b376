// The clipboard keeper on the test desktop: it takes the clipboard only
// from the window it was told of, serves the text whole (in increments when
// large) as the text targets, and ends when another client takes the
// clipboard.
#include <signal.h>
#include <sys/wait.h>
#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

namespace kestara::test {
namespace {

namespace fs = std::filesystem;

// xcb replies are allocated with malloc, so unique_ptr must release them with free.
struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};

// Closes the display connection when its owner goes, which also destroys the windows the
// connection created.
struct Disconnect {
  void operator()(xcb_connection_t* c) const { xcb_disconnect(c); }
};

// A client that owns the clipboard, as the program does before it ends.
class Owner {
 public:
  // Connects to the display named by the environment, creates a 1x1 input-only window under the
  // first screen's root to own the selection, and interns the CLIPBOARD atom (9 is the length of
  // its name).
  Owner() : x_(xcb_connect(nullptr, nullptr)) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x_.get())).data;
    window_ = xcb_generate_id(x_.get());
    xcb_create_window(x_.get(), XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    std::unique_ptr<xcb_intern_atom_reply_t, FreeDeleter> atom(
        xcb_intern_atom_reply(x_.get(), xcb_intern_atom(x_.get(), 0, 9, "CLIPBOARD"), nullptr));
    clipboard_ = atom->atom;
  }
  void Take() {
    // Sync makes the ownership change reach the server before Take returns, so the keeper started
    // next sees it.
    xcb_set_selection_owner(x_.get(), window_, clipboard_, XCB_CURRENT_TIME);
    Sync();
  }
  xcb_window_t CurrentOwner() {
    std::unique_ptr<xcb_get_selection_owner_reply_t, FreeDeleter> reply(
        xcb_get_selection_owner_reply(x_.get(), xcb_get_selection_owner(x_.get(), clipboard_), nullptr));
    // Gives 0 when no reply came back, so a failed query never matches a real window.
    return reply ? reply->owner : 0;
  }
  xcb_window_t Window() const { return window_; }

 private:
  // xcb buffers requests; waiting for the reply of a round trip guarantees every earlier request
  // was handled, and the reply itself is discarded.
  void Sync() { std::free(xcb_get_input_focus_reply(x_.get(), xcb_get_input_focus(x_.get()), nullptr)); }

  std::unique_ptr<xcb_connection_t, Disconnect> x_;
  xcb_window_t window_ = 0;
  xcb_atom_t clipboard_ = 0;
};

std::string Run(const std::string& command) {
  std::string out;
  // Reads the command's whole output; pclose runs when the pointer goes and waits for the command
  // to end.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  char buffer[65536];
  size_t got = 0;
  while ((got = fread(buffer, 1, sizeof buffer, pipe.get())) > 0) out.append(buffer, got);
  return out;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class KeeperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The directory name carries the process id, so test processes running at once never share the
    // text and answer files.
    dir_ = fs::temp_directory_path() / ("kestara-keeper-" + std::to_string(getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    // A keeper still running is stopped and reaped; EndsWithin sets pid_ to 0 once it has reaped
    // it, so no signal goes to an already reaped id.
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    fs::remove_all(dir_);
  }

  // Starts the keeper with TEXT for WINDOW; its answer.
  std::string Start(const std::string& text, xcb_window_t window) {
    // The text file becomes the keeper's stdin and the answer file its stdout; the old answer is
    // removed first so the polling below never reads the last run's.
    std::ofstream(dir_ / "text", std::ios::binary) << text;
    fs::remove(dir_ / "answer");
    pid_ = fork();
    if (pid_ == 0) {
      const std::string in = (dir_ / "text").string(), out = (dir_ / "answer").string();
      // Exit codes 3 and 4 mark a failed redirect and a failed exec; either leaves no answer, and
      // Start returns an empty string after polling.
      if (!freopen(in.c_str(), "rb", stdin) || !freopen(out.c_str(), "wb", stdout)) _exit(3);
      const std::string id = std::to_string(window);
      execl(KEEPER, KEEPER, id.c_str(), static_cast<char*>(nullptr));
      _exit(4);
    }
    // Polls up to 100 times 50 ms, at most 5 s, for the first complete line of the answer.
    for (int i = 0; i < 100 && ReadFile(dir_ / "answer").find('\n') == std::string::npos; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return ReadFile(dir_ / "answer");
  }

  bool EndsWithin(std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      // WNOHANG makes waitpid return at once, so the loop checks every 20 ms until the limit.
      if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
        pid_ = 0;
        return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }

  fs::path dir_;
  pid_t pid_ = 0;
};

std::string Paste(const char* target) {
  // The timeout of 10 s keeps a keeper that never answers from hanging the test; xclip's stderr is
  // discarded so only the served text is compared.
  return Run(std::string("timeout 10 xclip -o -selection clipboard -t ") + target + " 2>/dev/null");
}

TEST_F(KeeperTest, ServesTheTextUntilAnotherClientTakesTheClipboard) {
  // Small text in one piece; 3 MB in increments.
  const std::string small = "\xE6\xAC\xA2\xE8\xBF\x8E caf\xC3\xA9";
  std::string large;
  while (large.size() < (3u << 20)) large += "\xE8\xAF\x91 translated line " + std::to_string(large.size()) + "\n";
  for (const std::string& text : {small, large}) {
    Owner program;
    program.Take();
    ASSERT_EQ(Start(text, program.Window()), "kept\n");
    // After answering "kept" the keeper owns the clipboard in place of the program's window.
    EXPECT_NE(program.CurrentOwner(), program.Window());
    EXPECT_TRUE(Paste("UTF8_STRING") == text) << "UTF8_STRING of " << text.size() << " bytes";
    EXPECT_TRUE(Paste("text/plain\\;charset=utf-8") == text) << "text/plain of " << text.size() << " bytes";
    if (text == small) {
      // The STRING target serves a converted form of the text rather than its UTF-8 bytes.
      EXPECT_EQ(Paste("STRING"), "?? caf\xE9");
      EXPECT_NE(Paste("TARGETS").find("UTF8_STRING"), std::string::npos);
    }
    // Another client copies: the keeper gives way and ends.
    Owner other;
    // Another client taking the clipboard must make the keeper end within 3 s and keep that client
    // as owner.
    other.Take();
    EXPECT_TRUE(EndsWithin(std::chrono::seconds(3))) << "the keeper still runs";
    EXPECT_EQ(other.CurrentOwner(), other.Window());
  }
}

TEST_F(KeeperTest, LeavesAClipboardThatChangedHandsAlone) {
  Owner program;
  program.Take();
  Owner other;
  other.Take();  // someone copied after the program
  // Ownership changed before the keeper started, so it answers "gone", ends, and leaves the other
  // client as owner.
  EXPECT_EQ(Start("stale", program.Window()), "gone\n");
  EXPECT_TRUE(EndsWithin(std::chrono::seconds(3)));
  EXPECT_EQ(program.CurrentOwner(), other.Window());
}

TEST_F(KeeperTest, AStalledPasteHoldsNoOtherBack) {
  std::string large(2u << 20, 'k');
  Owner program;
  program.Take();
  ASSERT_EQ(Start(large, program.Window()), "kept\n");
  // A requestor that asks for the text in increments and never takes them.
  std::unique_ptr<xcb_connection_t, Disconnect> stalled(xcb_connect(nullptr, nullptr));
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(stalled.get())).data;
  const xcb_window_t window = xcb_generate_id(stalled.get());
  xcb_create_window(stalled.get(), XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
  auto atom = [&](const char* name) {
    std::unique_ptr<xcb_intern_atom_reply_t, FreeDeleter> reply(xcb_intern_atom_reply(
        stalled.get(), xcb_intern_atom(stalled.get(), 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply->atom;
  };
  xcb_convert_selection(stalled.get(), window, atom("CLIPBOARD"), atom("UTF8_STRING"), atom("STALLED"),
                        XCB_CURRENT_TIME);
  xcb_flush(stalled.get());
  // A second requestor must still get the whole 2 MiB text while the stalled transfer is open.
  EXPECT_TRUE(Paste("UTF8_STRING") == large);
  // The keeper must not end because of the stalled request; it is still running 200 ms later.
  EXPECT_FALSE(EndsWithin(std::chrono::milliseconds(200)));
}

}  // namespace
}  // namespace kestara::test
