// File dialog filters: "desc|pattern|desc|pattern" as Qt name filters.
#pragma once

#include <QStringList>
#include <string>

namespace kestara {

// Each filter of toolkit/file_filter.h as "desc (pattern pattern)".
QStringList QtNameFilters(const std::string& localFilter);

}  // namespace kestara
