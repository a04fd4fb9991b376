/*
 * Counts running handlers and holds buried windows until none runs: the outermost HandlerScope to
 * end, or a burial made while no handler runs, destroys every window buried so far.
 */
#include "toolkit/win32/handler_calls.h"

#include <vector>

namespace kestara::win32 {
namespace {

int g_depth = 0;

std::vector<HWND>& Buried() {
  static std::vector<HWND> windows;
  return windows;
}

void ReapBuried() {
  std::vector<HWND> windows;
  // The list is swapped out first, so a burial made while these windows are being destroyed lands
  // in a fresh list rather than the one being walked.
  windows.swap(Buried());
  for (HWND window : windows) DestroyWindow(window);
}

}  // namespace

HandlerScope::HandlerScope() { ++g_depth; }

HandlerScope::~HandlerScope() {
  if (--g_depth == 0) ReapBuried();
}

int HandlerDepth() { return g_depth; }

void CallHandler(Handler handler) {
  if (!handler) return;
  HandlerScope scope;
  handler();
}

void CallHandler(FileDropHandler handler, const std::string& fileName) {
  if (!handler) return;
  HandlerScope scope;
  handler(fileName);
}

void BuryWindow(HWND window) {
  if (!window) return;
  ShowWindow(window, SW_HIDE);
  Buried().push_back(window);
  if (g_depth == 0) ReapBuried();
}

}  // namespace kestara::win32
