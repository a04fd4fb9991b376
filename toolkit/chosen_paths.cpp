#include "toolkit/chosen_paths.h"

#include <map>

#include "translate/code_page.h"

namespace kestara {
namespace {

// Only names that lost characters are kept: one entry per such name.
std::map<std::string, std::u16string>& Chosen() {
  static std::map<std::string, std::u16string> chosen;
  return chosen;
}

}  // namespace

void RememberChosenPath(const std::string& handedOut, const std::u16string& path) {
  if (LocalToWide(handedOut) == path) {
    Chosen().erase(handedOut);  // the name itself now means the chosen file
  } else {
    Chosen()[handedOut] = path;
  }
}

std::u16string ChosenPath(const std::string& name) {
  const auto match = Chosen().find(name);
  return match != Chosen().end() ? match->second : LocalToWide(name);
}

}  // namespace kestara
