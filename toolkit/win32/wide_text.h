// Local text at the Win32 boundary: CP936 bytes to and from the wide
// strings of the W functions.
#pragma once

#include "toolkit/win32/windows_api.h"

#include <string>
#include <string_view>

#include "translate/code_page.h"

namespace kestara::win32 {

inline std::wstring WideFromLocal(std::string_view local) {
  const std::u16string wide = LocalToWide(local);
  return std::wstring(wide.begin(), wide.end());
}

// A character GBK lacks becomes '?'.
inline std::string LocalFromWide(std::wstring_view wide) {
  static_assert(sizeof(wchar_t) == sizeof(char16_t));
  return WideToLocal(std::u16string_view(reinterpret_cast<const char16_t*>(wide.data()), wide.size()));
}

// A window's text, as local text.
inline std::string WindowCaption(HWND window) {
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  const int n = GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
  text.resize(static_cast<size_t>(n > 0 ? n : 0));
  return LocalFromWide(text);
}

}  // namespace kestara::win32
