/*
 * Hands the program's clipboard text to a separate keeper executable beside the program, so the
 * text outlives the program. LeaveClipboardToKeeper first checks its preconditions: X11, the
 * clipboard still owned, an executable keeper, and a known owner window. It then opens a socket
 * pair, spawns the keeper with one end as its standard input and output and the owner window id as
 * its argument, sends the text, half-closes the socket and reads a one-word reply. A single timer,
 * started after the spawn, bounds the send and the read together to kKeeperLimitMs.
 */
#include "toolkit/qt/clipboard_keeper.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "toolkit/qt/connection_x11.h"
#include "toolkit/qt/posix_fd.h"

// Passed to posix_spawn, so the keeper gets the program's own environment.
extern char** environ;

namespace kestara {
namespace {

// The keeper owns the clipboard within milliseconds; one that does not must
// not hold the program's end.
constexpr int kKeeperLimitMs = 3000;
constexpr char kKeeperName[] = "kestara-clipboard-keeper";

struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};
template <typename T>
using XcbReply = std::unique_ptr<T, FreeDeleter>;

// Interns the CLIPBOARD atom (9 is the length of that name) and asks the server for its owner;
// XCB_WINDOW_NONE when either reply fails.
xcb_window_t ClipboardOwner(xcb_connection_t* connection) {
  const XcbReply<xcb_intern_atom_reply_t> atom(
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, 9, "CLIPBOARD"), nullptr));
  if (!atom) return XCB_WINDOW_NONE;
  const XcbReply<xcb_get_selection_owner_reply_t> owner(
      xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr));
  return owner ? owner->owner : static_cast<xcb_window_t>(XCB_WINDOW_NONE);
}

// Pairs init with destroy, so StartKeeper releases the file actions on every return.
class SpawnActions {
 public:
  SpawnActions() { posix_spawn_file_actions_init(&actions_); }
  ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }
  SpawnActions(const SpawnActions&) = delete;
  SpawnActions& operator=(const SpawnActions&) = delete;
  posix_spawn_file_actions_t* get() { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_;
};

// Pairs init with destroy for the spawn attributes, as SpawnActions does for the file actions.
class SpawnAttributes {
 public:
  SpawnAttributes() { posix_spawnattr_init(&attributes_); }
  ~SpawnAttributes() { posix_spawnattr_destroy(&attributes_); }
  SpawnAttributes(const SpawnAttributes&) = delete;
  SpawnAttributes& operator=(const SpawnAttributes&) = delete;
  posix_spawnattr_t* get() { return &attributes_; }

 private:
  posix_spawnattr_t attributes_;
};

// The keeper in a session of its own, with default signals, talking over
// one socket (its standard input and output; a socket, so that a keeper
// that died cannot raise SIGPIPE here).
bool StartKeeper(const QByteArray& path, xcb_window_t owner, int keeperEnd) {
  SpawnActions actions;
  // dup2 leaves the new descriptors without close-on-exec, so the socket survives exec as fd 0 and
  // 1, while the original SOCK_CLOEXEC end closes in the keeper.
  posix_spawn_file_actions_adddup2(actions.get(), keeperEnd, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(actions.get(), keeperEnd, STDOUT_FILENO);
  posix_spawn_file_actions_addopen(actions.get(), STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  SpawnAttributes attributes;
  sigset_t none;
  sigset_t all;
  sigemptyset(&none);
  sigfillset(&all);
  // An empty mask and default handling for every signal, so blocked or ignored signals of the
  // program do not carry over to the keeper.
  posix_spawnattr_setsigmask(attributes.get(), &none);
  posix_spawnattr_setsigdefault(attributes.get(), &all);
  posix_spawnattr_setflags(attributes.get(), POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  std::string window = std::to_string(owner);
  std::string program = path.toStdString();
  // The keeper's first argument is the owner window id in decimal; for example, window 4194305
  // becomes "4194305".
  char* argv[] = {program.data(), window.data(), nullptr};
  pid_t pid = 0;
  // True only when the spawn itself succeeded; whether the keeper works is learnt only from its
  // answer.
  return posix_spawn(&pid, program.c_str(), actions.get(), attributes.get(), argv, environ) == 0;
}

// Milliseconds left of the shared budget, never negative; for example, 3000 - 3200 gives 0, which
// callers treat as timed out.
int LeftMs(const QElapsedTimer& timer) {
  return static_cast<int>(std::max<qint64>(0, kKeeperLimitMs - timer.elapsed()));
}

// Sends without blocking and without SIGPIPE; on EAGAIN or EINTR it polls for room within the time
// left, and a poll timeout gives false. Empty text sends nothing and only half-closes.
bool SendAll(int fd, const QByteArray& bytes, const QElapsedTimer& timer) {
  qsizetype sent = 0;
  while (sent < bytes.size()) {
    const ssize_t n = ::send(fd, bytes.constData() + sent, static_cast<std::size_t>(bytes.size() - sent),
                             MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n > 0) {
      sent += n;
      continue;
    }
    if (n < 0 && errno != EAGAIN && errno != EINTR) return false;
    pollfd ready{fd, POLLOUT, 0};
    if (LeftMs(timer) == 0 || ::poll(&ready, 1, LeftMs(timer)) == 0) return false;
  }
  // Half-closing gives the keeper end-of-file after the text while this side can still read its
  // answer.
  return ::shutdown(fd, SHUT_WR) == 0;
}

// The keeper's one-word answer.
std::string Answer(int fd, const QElapsedTimer& timer) {
  // Reads one byte at a time until a newline, end-of-file, an error, a timeout or 16 characters; a
  // longer answer is cut to 16.
  std::string word;
  char c = 0;
  while (word.size() < 16) {
    pollfd ready{fd, POLLIN, 0};
    if (LeftMs(timer) == 0 || ::poll(&ready, 1, LeftMs(timer)) <= 0) break;
    const ssize_t n = ::recv(fd, &c, 1, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0 || c == '\n') break;
    word.push_back(c);
  }
  return word;
}

}  // namespace

void LeaveClipboardToKeeper() {
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr || !QGuiApplication::clipboard()->ownsClipboard()) return;
  // The keeper's path in the file system's own encoding, taken from the program's directory.
  const QByteArray keeper = QFile::encodeName(QCoreApplication::applicationDirPath() + QLatin1Char('/') + kKeeperName);
  if (!QFileInfo(QFile::decodeName(keeper)).isExecutable()) return;
  const xcb_window_t owner = ClipboardOwner(connection);
  if (owner == XCB_WINDOW_NONE) return;

  int ends[2];
  // Close-on-exec on both ends, so the keeper gets its end only through the dup2 actions.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return;
  PosixFd ours(ends[0]);
  PosixFd theirs(ends[1]);
  if (!StartKeeper(keeper, owner, theirs.get())) return;
  // Closing our copy leaves the keeper as the only holder of its end, so a keeper that exits shows
  // up as end-of-file in Answer.
  theirs.Close();
  // Started after the spawn, so the spawn's own time is not counted against the limit.
  QElapsedTimer timer;
  timer.start();
  if (!SendAll(ours.get(), QGuiApplication::clipboard()->text().toUtf8(), timer)) return;
  // "kept", or "gone" when another program took the clipboard meanwhile;
  // either way the program may go.
  const std::string word = Answer(ours.get(), timer);
  // An empty word here means a timeout or end-of-file before any answer.
  if (word != "kept" && word != "gone") std::fprintf(stderr, "clipboard keeper: '%s'\n", word.c_str());
}

}  // namespace kestara
