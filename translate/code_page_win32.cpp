// CP936 characters through the Windows code-page tables.
#include "translate/code_page_chars.h"

#include <windows.h>

namespace kestara::code_page_chars {
namespace {

constexpr UINT kCodePage = 936;

// The table also maps GBK's user-defined areas (and 0xFF on Windows itself)
// onto private-use characters; they are no text, here as under iconv.
constexpr bool IsPrivateUse(wchar_t u) { return u >= 0xE000 && u <= 0xF8FF; }

}  // namespace

bool LocalCharToWide(std::string_view bytes, char16_t& wide) {
  wchar_t unit[2] = {};
  const int n =
      MultiByteToWideChar(kCodePage, MB_ERR_INVALID_CHARS, bytes.data(), static_cast<int>(bytes.size()), unit, 2);
  if (n != 1 || IsPrivateUse(unit[0])) return false;
  wide = static_cast<char16_t>(unit[0]);
  return true;
}

bool WideCharToLocal(char16_t wide, std::string& local) {
  const wchar_t unit = static_cast<wchar_t>(wide);
  if (IsPrivateUse(unit)) return false;
  char bytes[2] = {};
  BOOL usedDefault = FALSE;
  const int n =
      WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, &unit, 1, bytes, sizeof bytes, nullptr, &usedDefault);
  if (n <= 0 || usedDefault) return false;
  local.append(bytes, static_cast<size_t>(n));
  return true;
}

}  // namespace kestara::code_page_chars
