/*
 * Bridges Win32 wide paths and the portable chosen-path store by copying each UTF-16 code unit
 * across unchanged.
 */
#include "toolkit/win32/chosen_paths.h"

#include "toolkit/chosen_paths.h"

namespace kestara::win32 {

// wchar_t is UTF-16 on Windows.
void RememberChosenPath(const std::string& handedOut, const std::wstring& path) {
  kestara::RememberChosenPath(handedOut, std::u16string(path.begin(), path.end()));
}

std::wstring FileSystemPath(const std::string& name) {
  const std::u16string path = ChosenPath(name);
  return std::wstring(path.begin(), path.end());
}

}  // namespace kestara::win32
