// Start-up: the toolkit, the exit clean-up, the main window, the event loop.
#include "app/main_window.h"
#include "app/forms.h"
#include "toolkit/toolkit.h"

int main() {
  using namespace kestara;
  StartToolkit();
  SetExitHandler(ReleaseAlertSound);
  LoadForm(MainWindowForm(), false);
  // The loop returns once the last window is gone; the toolkit's exit then
  // ends the process before static destruction could meet Qt's threads.
  ExitProgram(RunEventLoop());
}
