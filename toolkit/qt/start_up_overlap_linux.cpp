#include <fontconfig/fontconfig.h>

#include <clocale>
#include <thread>

#include "toolkit/qt/start_up_overlap.h"

namespace kestara {
namespace {

struct Loader {
  std::thread thread;
  // A program that returns from main without loading a window still waits.
  ~Loader() { Join(); }
  void Join() {
    if (thread.joinable()) thread.join();
  }
};

Loader& State() {
  static Loader loader;
  return loader;
}

}  // namespace

void BeginFontConfigLoad() {
  Loader& loader = State();
  if (loader.thread.joinable()) return;
  // The application would set the locale from the environment as it starts;
  // setting it first keeps that from racing fontconfig's number parsing,
  // which reads the locale.
  std::setlocale(LC_ALL, "");
  // Qt's own FcInit() later finds the configuration loaded.
  loader.thread = std::thread([] { FcInit(); });
}

void AwaitStartUpOverlap() { State().Join(); }

}  // namespace kestara
