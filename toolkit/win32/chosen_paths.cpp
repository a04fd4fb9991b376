#include "toolkit/win32/chosen_paths.h"

#include <map>

#include "toolkit/win32/wide_text.h"

namespace kestara::win32 {
namespace {

// Only names that lost characters are kept: one entry per such name.
std::map<std::string, std::wstring>& Chosen() {
  static std::map<std::string, std::wstring> chosen;
  return chosen;
}

}  // namespace

void RememberChosenPath(const std::string& handedOut, const std::wstring& path) {
  if (WideFromLocal(handedOut) == path) {
    Chosen().erase(handedOut);  // the name itself now means the chosen file
  } else {
    Chosen()[handedOut] = path;
  }
}

std::wstring FileSystemPath(const std::string& name) {
  const auto match = Chosen().find(name);
  return match != Chosen().end() ? match->second : WideFromLocal(name);
}

}  // namespace kestara::win32
