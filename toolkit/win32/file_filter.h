// File dialog filters: "desc|pattern|desc|pattern" as the common dialogs
// take them.
#pragma once

#include <string>

namespace kestara::win32 {

// Each description and its patterns end with a zero, and the list with a
// second one: what OPENFILENAMEW's lpstrFilter wants (the filters of
// toolkit/file_filter.h); an empty list means no filter at all.
std::wstring DialogFilter(const std::string& localFilter);

}  // namespace kestara::win32
