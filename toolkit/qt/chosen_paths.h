// The chosen paths of toolkit/chosen_paths.h as Qt's paths.
#pragma once

#include <QString>
#include <string>

namespace kestara {

void RememberChosenPath(const std::string& handedOut, const QString& path);
QString FileSystemPath(const std::string& name);

}  // namespace kestara
