#include <fontconfig/fontconfig.h>

#include <QDBusConnection>
#include <QGuiApplication>
#include <clocale>
#include <thread>

#include "toolkit/qt/start_up_overlap.h"

namespace kestara {
namespace {

struct Loader {
  std::thread thread;
  std::thread bus;
  // A program that returns from main without loading a window still waits.
  ~Loader() {
    Join();
    if (bus.joinable()) bus.join();
  }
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

void BeginSessionBusConnection() {
  Loader& loader = State();
  if (loader.bus.joinable() || QGuiApplication::platformName() != QLatin1String("xcb")) return;
  // On X11 the window's title and the controls' accessible names, set before the
  // window is shown, wake Qt's screen-reader bridge, which connects to the
  // session bus and waits for it (without a bus address, for dbus-launch to
  // find or start one). Connected here, the wait overlaps the building of
  // the window; the bridge then finds the connection made.
  loader.bus = std::thread([] { (void)QDBusConnection::sessionBus(); });
}

void AwaitStartUpOverlap() { State().Join(); }

void AwaitSessionBusConnection() {
  Loader& loader = State();
  if (loader.bus.joinable()) loader.bus.join();
}

}  // namespace kestara
