#include <fontconfig/fontconfig.h>

#include <QDBusConnection>
#include <QGuiApplication>
#include <clocale>
#include <thread>

#include "toolkit/qt/start_up_overlap.h"

namespace kestara {
namespace {

struct Threads {
  std::thread fontConfig;
  std::thread sessionBus;
  // A program that returns from main without loading a window still waits.
  ~Threads() { Join(); }
  void Join() {
    if (fontConfig.joinable()) fontConfig.join();
    if (sessionBus.joinable()) sessionBus.join();
  }
};

Threads& State() {
  static Threads threads;
  return threads;
}

}  // namespace

void BeginFontConfigLoad() {
  Threads& threads = State();
  if (threads.fontConfig.joinable()) return;
  // The application would set the locale from the environment as it starts;
  // setting it first keeps that from racing fontconfig's number parsing,
  // which reads the locale.
  std::setlocale(LC_ALL, "");
  // Qt's own FcInit() later finds the configuration loaded.
  threads.fontConfig = std::thread([] { FcInit(); });
}

void BeginSessionBusConnect() {
  Threads& threads = State();
  if (threads.sessionBus.joinable() || QGuiApplication::platformName() != QLatin1String("xcb")) return;
  // Qt shares one session bus connection among its users; the bridge then
  // finds it open. Without a bus in the environment this starts dbus-launch.
  threads.sessionBus = std::thread([] { (void)QDBusConnection::sessionBus().isConnected(); });
}

void AwaitStartUpOverlap() { State().Join(); }

}  // namespace kestara
