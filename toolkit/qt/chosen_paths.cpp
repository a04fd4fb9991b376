/*
 * Passes paths between the chosen-path store and Qt strings through UTF-16, so every character
 * survives the conversion in both directions.
 */
#include "toolkit/qt/chosen_paths.h"

#include "toolkit/chosen_paths.h"

namespace kestara {

void RememberChosenPath(const std::string& handedOut, const QString& path) {
  RememberChosenPath(handedOut, path.toStdU16String());
}

QString FileSystemPath(const std::string& name) { return QString::fromStdU16String(ChosenPath(name)); }

}  // namespace kestara
