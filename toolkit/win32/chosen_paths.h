// The chosen paths of toolkit/chosen_paths.h as the wide paths of Win32.
#pragma once

#include <string>

namespace kestara::win32 {

void RememberChosenPath(const std::string& handedOut, const std::wstring& path);
std::wstring FileSystemPath(const std::string& name);

}  // namespace kestara::win32
