// Start-up time and memory of the program against a bare Qt window, on the
// X display in DISPLAY, in alternating rounds.
//   bench_startup ROUNDS PROGRAM BASELINE
// Each round starts each program in a fresh working directory that already
// holds the first-run marker (an ordinary start), and times it from the
// start of the process to the map of its first window of at least 100x100
// pixels, seen as an X event. Three seconds after the start it reads the
// process's resident memory from /proc/PID/smaps_rollup, then ends it.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr auto kMapLimit = std::chrono::seconds(20);
constexpr auto kMemoryAfter = std::chrono::seconds(3);
constexpr int kMinSide = 100;

// Clean private pages are file pages no other process has mapped at the
// moment (which depends on what else runs); dirty private pages are the
// process's own: heap, stacks, written library data.
struct Memory {
  double privateDirtyMb = 0;
  double privateCleanMb = 0;
  double sharedMb = 0;
  double rssMb = 0;
};

struct Sample {
  double seconds = -1;
  Memory memory;
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n == 0 ? 0.0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::optional<Memory> ReadMemory(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/smaps_rollup");
  if (!in) return std::nullopt;
  std::map<std::string, double> kb;
  double value = 0;
  std::string line;
  while (std::getline(in, line)) {
    char name[64];
    if (std::sscanf(line.c_str(), "%63[^:]: %lf", name, &value) == 2) kb[name] = value;
  }
  Memory m;
  m.privateDirtyMb = kb["Private_Dirty"] / 1024;
  m.privateCleanMb = kb["Private_Clean"] / 1024;
  m.sharedMb = (kb["Shared_Clean"] + kb["Shared_Dirty"]) / 1024;
  m.rssMb = kb["Rss"] / 1024;
  return m;
}

struct Connection {
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  ~Connection() { xcb_disconnect(c); }
};

class Watcher {
 public:
  explicit Watcher(xcb_connection_t* c) : c_(c) {
    root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c_);
  }

  // Drops the events of earlier rounds.
  void Drain() {
    while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) std::free(e);
  }

  // Waits until a new window of at least kMinSide on each side is mapped.
  bool WaitForMap(Clock::time_point deadline) {
    while (Clock::now() < deadline) {
      xcb_generic_event_t* e = xcb_poll_for_event(c_);
      if (e == nullptr) {
        if (xcb_connection_has_error(c_)) return false;
        pollfd p{xcb_get_file_descriptor(c_), POLLIN, 0};
        poll(&p, 1, 5);
        continue;
      }
      std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(e, &std::free);
      switch (e->response_type & 0x7F) {
        case XCB_CREATE_NOTIFY: {
          // Follow the window wherever the window manager puts it.
          const xcb_window_t w = reinterpret_cast<xcb_create_notify_event_t*>(e)->window;
          const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
          xcb_change_window_attributes(c_, w, XCB_CW_EVENT_MASK, &mask);
          if (IsViewable(w) && IsLarge(w)) return true;
          break;
        }
        case XCB_MAP_NOTIFY:
          if (IsLarge(reinterpret_cast<xcb_map_notify_event_t*>(e)->window)) return true;
          break;
        default: break;
      }
    }
    return false;
  }

 private:
  bool IsViewable(xcb_window_t w) {
    xcb_get_window_attributes_reply_t* r =
        xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, w), nullptr);
    const bool viewable = r != nullptr && r->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(r);
    return viewable;
  }
  bool IsLarge(xcb_window_t w) {
    xcb_get_geometry_reply_t* r = xcb_get_geometry_reply(c_, xcb_get_geometry(c_, w), nullptr);
    const bool large = r != nullptr && r->width >= kMinSide && r->height >= kMinSide;
    std::free(r);
    return large;
  }

  xcb_connection_t* c_;
  xcb_window_t root_;
};

void Stop(pid_t pid) {
  kill(pid, SIGTERM);
  for (int i = 0; i < 200; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

Sample Run(Watcher& watcher, const std::string& program) {
  Sample sample;
  const fs::path dir = fs::temp_directory_path() / ("kestara-startup-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "pendrix.ini") << "\n";  // not the first start
  watcher.Drain();

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  pid_t pid = 0;
  const Clock::time_point start = Clock::now();
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return sample;
  if (watcher.WaitForMap(start + kMapLimit)) {
    sample.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::this_thread::sleep_until(start + kMemoryAfter);
    if (std::optional<Memory> m = ReadMemory(pid)) sample.memory = *m;
  }
  Stop(pid);
  fs::remove_all(dir);
  return sample;
}

struct Series {
  std::vector<double> seconds, privateDirtyMb, privateCleanMb, sharedMb, rssMb;
  void Add(const Sample& s) {
    seconds.push_back(s.seconds);
    privateDirtyMb.push_back(s.memory.privateDirtyMb);
    privateCleanMb.push_back(s.memory.privateCleanMb);
    sharedMb.push_back(s.memory.sharedMb);
    rssMb.push_back(s.memory.rssMb);
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: bench_startup ROUNDS PROGRAM BASELINE\n");
    return 2;
  }
  const int rounds = std::max(1, std::atoi(argv[1]));
  const std::string programs[2] = {fs::absolute(argv[2]).string(), fs::absolute(argv[3]).string()};
  Connection connection;
  if (xcb_connection_has_error(connection.c)) {
    std::fprintf(stderr, "bench_startup: no X display\n");
    return 1;
  }
  Watcher watcher(connection.c);
  Series series[2];
  for (int round = 0; round < rounds; ++round) {
    // The order alternates too, so neither always starts on a warmer machine.
    for (int k = 0; k < 2; ++k) {
      const int which = (round + k) % 2;
      const Sample s = Run(watcher, programs[which]);
      if (s.seconds < 0) {
        std::fprintf(stderr, "bench_startup: %s mapped no window\n", programs[which].c_str());
        return 1;
      }
      series[which].Add(s);
    }
    std::printf("round %2d  program %.3f s  baseline %.3f s\n", round + 1, series[0].seconds.back(),
                series[1].seconds.back());
    std::fflush(stdout);
  }
  const double own = Median(series[0].seconds);
  const double base = Median(series[1].seconds);
  std::printf("\nstart to the first window mapped, median of %d rounds\n", rounds);
  std::printf("  program %.3f s   bare Qt window %.3f s   ratio %.2fx (target <= 1.3)\n", own, base,
              base > 0 ? own / base : 0.0);
  std::printf("resident memory 3 s after start, median (MiB; target: the program's private <= 8)\n");
  const char* names[2] = {"program", "bare Qt window"};
  for (int k = 0; k < 2; ++k) {
    std::printf("  %-15s private dirty %5.1f   private clean %5.1f   shared %5.1f   resident %5.1f\n", names[k],
                Median(series[k].privateDirtyMb), Median(series[k].privateCleanMb), Median(series[k].sharedMb),
                Median(series[k].rssMb));
  }
  return 0;
}
