// The paths chosen in the file dialogs or dropped on a window. Both are
// handed out as local text, where every character GBK lacks becomes '?';
// the real path is kept here so that the file chosen is the file the
// program reads or writes, whatever its name holds. Each toolkit turns the
// UTF-16 path into its own.
#pragma once

#include <string>

namespace kestara {

// A dialog or a drop handed out `handedOut` for the chosen `path`.
void RememberChosenPath(const std::string& handedOut, const std::u16string& path);

// The file a local-text name stands for: the latest path chosen under
// that name, or else the name converted from local text.
std::u16string ChosenPath(const std::string& name);

}  // namespace kestara
