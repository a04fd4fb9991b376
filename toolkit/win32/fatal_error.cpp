// The fatal stop: an error box, then the program's end.
#include "toolkit/win32/windows_api.h"

#include <cstdio>
#include <string>

#include "toolkit/handler_calls.h"
#include "toolkit/toolkit.h"

namespace kestara {

void ReportFatalError(int code) {
  const std::string message = "Run-time error " + std::to_string(code);
  std::fprintf(stderr, "%s\n", message.c_str());
  {
    HandlerScope scope;  // no window is destroyed under the box
    MessageBoxA(nullptr, message.c_str(), "kestara-translator", MB_OK | MB_ICONERROR | MB_TASKMODAL);
  }
  ExitProgram(-1);
}

}  // namespace kestara
