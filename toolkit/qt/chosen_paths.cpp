#include "toolkit/qt/chosen_paths.h"

#include <map>

#include "toolkit/qt/qt_text.h"

namespace kestara {
namespace {

// Only names that lost characters are kept: one entry per such name.
std::map<std::string, QString>& Chosen() {
  static std::map<std::string, QString> chosen;
  return chosen;
}

}  // namespace

void RememberChosenPath(const std::string& handedOut, const QString& path) {
  if (ToQt(handedOut) == path) {
    Chosen().erase(handedOut);  // the name itself now means the chosen file
  } else {
    Chosen()[handedOut] = path;
  }
}

QString FileSystemPath(const std::string& name) {
  const auto match = Chosen().find(name);
  return match != Chosen().end() ? match->second : ToQt(name);
}

}  // namespace kestara
