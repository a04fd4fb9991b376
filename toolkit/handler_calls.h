// Event handlers run inside pumps and waits and may destroy any window,
// their own included. Both toolkits count them here: the native window of a
// destroyed form goes only once no handler is on the stack (until then it
// is hidden and no longer reachable by name), and no handler runs once the
// program is on its way out.
#pragma once

#include <functional>
#include <string>

#include "toolkit/form_def.h"

namespace kestara {

// Counts the handlers (and other re-entrant calls, such as a modal dialog
// running its own loop) on the stack.
class HandlerScope {
 public:
  HandlerScope();
  ~HandlerScope();
  HandlerScope(const HandlerScope&) = delete;
  HandlerScope& operator=(const HandlerScope&) = delete;
};

int HandlerDepth();

// Runs the handler, unless the program is ending.
void CallHandler(Handler handler);
void CallHandler(FileDropHandler handler, const std::string& fileName);

// From now on no handler runs: the program is on its way out and only
// pumps events for what it hands over.
void StopCallingHandlers();

// destroy ends a window no form owns any more: now when no handler runs,
// else once the last one has returned.
void BuryWindow(std::function<void()> destroy);

// The last window went. With a handler still on the stack (a fade or an
// exchange waiting) the program ends at once with code 0, rather than let
// the handler go on with no window left.
bool LastWindowEndsTheProgram();

}  // namespace kestara
