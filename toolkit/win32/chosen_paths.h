// The paths chosen in the file dialogs or dropped on a window. Both are
// handed out as local text, where every character GBK lacks becomes '?';
// the real path is kept here so that the file chosen is the file the
// program reads or writes, whatever its name holds.
#pragma once

#include <string>

namespace kestara::win32 {

// A dialog or a drop handed out `handedOut` for the chosen `path`.
void RememberChosenPath(const std::string& handedOut, const std::wstring& path);

// The file a local-text name stands for: the latest path chosen under
// that name, or else the name converted from local text.
std::wstring FileSystemPath(const std::string& name);

}  // namespace kestara::win32
