// Start, event loop and end of the program.
#include "toolkit/qt/program_lifetime.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMessageBox>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "toolkit/handler_calls.h"
#include "toolkit/media.h"
#include "toolkit/qt/application.h"
#include "toolkit/qt/clipboard_handover.h"
#include "toolkit/qt/fonts.h"
#include "toolkit/qt/form_registry.h"
#include "toolkit/qt/headless_platform.h"
#include "toolkit/qt/pictures.h"
#include "toolkit/qt/services_sound.h"
#include "toolkit/qt/start_up_overlap.h"
#include "toolkit/qt/translations.h"
#include "toolkit/toolkit.h"

namespace kestara {
namespace {

// The application is never deleted: the program ends by leaving the
// process, and Qt's own globals are gone before a static would go.
struct Lifetime {
  Application* application = nullptr;
  void (*exitHandler)() = nullptr;
  bool exitHandlerRun = false;
  bool loopRunning = false;
  bool ended = false;
};

Lifetime& State() {
  static Lifetime state;
  return state;
}

void RunExitHandlerOnce() {
  Lifetime& state = State();
  if (state.exitHandlerRun) return;
  state.exitHandlerRun = true;
  if (state.exitHandler != nullptr) state.exitHandler();
}

// On a Wayland session Qt would take its Wayland platform, where a program
// may not place its windows (the popup rises at the screen's corner), set
// their opacity or move them by a drag. Where the session also offers an
// X server (Xwayland), the program uses that, unless QT_QPA_PLATFORM says
// otherwise.
bool PreferX11() { return qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"); }

// The toolkit's side of the end, once: no handler runs any more, the sound
// stops and its audio threads go while Qt is still whole, and text the
// program copied passes to the desktop's clipboard manager.
void EndToolkit() {
  Lifetime& state = State();
  if (state.ended || state.application == nullptr) return;
  state.ended = true;
  AwaitStartUpOverlap();
  AwaitSessionBusConnection();
  StopCallingHandlers();
  StopPlaying();
  HandClipboardOver();
}

}  // namespace

void StartToolkit() {
  Lifetime& state = State();
  if (state.application) return;
  // The program reads no command line of its own; the one it hands Qt may
  // choose the platform.
  static char name[] = "kestara-translator";
  static char platformOption[] = "-platform";
  static char xcb[] = "xcb";
  static char* argv[] = {name, nullptr, nullptr, nullptr};
  static int argc = 1;
  if (PreferX11()) {
    argv[argc++] = platformOption;
    argv[argc++] = xcb;
  }
  BeginFontConfigLoad();
  state.application = new Application(argc, argv);
  BeginSessionBusConnection();
  // Windows without a taskbar button count too: the loaded forms decide.
  QGuiApplication::setQuitOnLastWindowClosed(false);
  InstallChineseQtTranslations();
  // Choosing the face fills Qt's font database, which reads fontconfig.
  AwaitStartUpOverlap();
  QApplication::setFont(DrawingFont(DefaultGuiFont()));
  const QIcon icon = IconFromBytes(Media("program.ico"));
  if (!icon.isNull()) QApplication::setWindowIcon(icon);
}

int RunEventLoop() {
  Lifetime& state = State();
  int code = 0;
  if (state.application && AnyFormLoaded()) {
    state.loopRunning = true;
    code = QApplication::exec();
    state.loopRunning = false;
  }
  RunExitHandlerOnce();
  EndToolkit();
  return code;
}

void LastWindowGone() {
  // Windows closing while the program hands over its clipboard on the way
  // out change nothing: the end is under way, with its own exit code.
  if (State().ended) return;
  // With handlers still on the stack (a fade or an HTTP read pumping
  // events, say), returning from the loop would resume them with no
  // window left; the program ends here instead.
  if (LastWindowEndsTheProgram()) ExitProgram(0);
  if (State().loopRunning) QCoreApplication::exit(0);
}

void SetExitHandler(void (*routine)()) { State().exitHandler = routine; }

void ExitProgram(int code) {
  RunExitHandlerOnce();
  EndToolkit();
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  // Leaves from any depth of nested event loops; no destructor of a
  // window or of the application runs behind the exit handler's back.
  std::_Exit(code);
}

void ReportFatalError(int code) {
  const std::string message = "Run-time error " + std::to_string(code);
  std::fprintf(stderr, "%s\n", message.c_str());
  if (QApplication::instance() != nullptr) {
    HandlerScope scope;  // no window is deleted under the box
    QMessageBox box(QMessageBox::Critical, QStringLiteral("kestara-translator"), QString::fromStdString(message),
                    QMessageBox::Ok);
    if (IsHeadlessPlatform()) {
      // Nobody can answer it: show it briefly, then go on.
      box.show();
      QElapsedTimer shown;
      shown.start();
      while (shown.elapsed() < 200) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
      }
    } else {
      box.exec();
    }
  }
  ExitProgram(-1);
}

void PumpEvents() {
  if (QCoreApplication::instance() == nullptr) return;
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace kestara
