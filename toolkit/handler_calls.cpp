/*
 * Keeps a process-wide count of handlers on the stack and a list of window destroyers held back
 * while that count is above zero. The outermost HandlerScope to close runs them, and a stop flag
 * silences every later handler call.
 */
#include "toolkit/handler_calls.h"

#include <vector>

namespace kestara {
namespace {

int g_depth = 0;
bool g_stopped = false;

std::vector<std::function<void()>>& Buried() {
  static std::vector<std::function<void()>> windows;
  return windows;
}

void ReapBuried() {
  std::vector<std::function<void()>> windows;
  // Swapping first means a window buried while these destroyers run goes into the emptied list,
  // not the one being iterated.
  windows.swap(Buried());
  for (const std::function<void()>& destroy : windows) destroy();
}

}  // namespace

HandlerScope::HandlerScope() { ++g_depth; }

HandlerScope::~HandlerScope() {
  if (--g_depth == 0) ReapBuried();
}

int HandlerDepth() { return g_depth; }

void CallHandler(Handler handler) {
  if (handler == nullptr || g_stopped) return;
  HandlerScope scope;
  handler();
}

void CallHandler(FileDropHandler handler, const std::string& fileName) {
  if (handler == nullptr || g_stopped) return;
  HandlerScope scope;
  handler(fileName);
}

void StopCallingHandlers() { g_stopped = true; }

void BuryWindow(std::function<void()> destroy) {
  if (!destroy) return;
  Buried().push_back(std::move(destroy));
  if (g_depth == 0) ReapBuried();
}

bool LastWindowEndsTheProgram() { return g_depth > 0; }

}  // namespace kestara
