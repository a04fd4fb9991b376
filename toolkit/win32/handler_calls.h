// Event handlers run inside pumps and waits and may destroy any window,
// their own included. A destroyed window is therefore hidden at once and
// its native window destroyed only once no handler is on the stack.
#pragma once

#include "toolkit/win32/windows_api.h"

#include <string>

#include "toolkit/form_def.h"

namespace kestara::win32 {

class HandlerScope {
 public:
  HandlerScope();
  ~HandlerScope();
  HandlerScope(const HandlerScope&) = delete;
  HandlerScope& operator=(const HandlerScope&) = delete;
};

// How many handlers are on the stack.
int HandlerDepth();

void CallHandler(Handler handler);
void CallHandler(FileDropHandler handler, const std::string& fileName);

// Takes a window no form owns any more; destroyed once no handler runs.
void BuryWindow(HWND window);

}  // namespace kestara::win32
