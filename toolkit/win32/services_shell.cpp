// Opening a link control's target with the shell's "open" action.
#include "toolkit/win32/windows_api.h"
#include <shellapi.h>

#include "toolkit/toolkit.h"
#include "toolkit/win32/wide_text.h"
#include "translate/local_text.h"

namespace kestara {

bool OpenLink(const Control& link) {
  const std::string target = TrimSpaces(GetProp(link, Prop::LinkTarget).Text());
  if (target.empty()) return false;
  const std::wstring wide = win32::WideFromLocal(target);
  // Values above 32 mean success; the rest are error codes.
  const HINSTANCE result = ShellExecuteW(nullptr, L"open", wide.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  return reinterpret_cast<INT_PTR>(result) > 32;
}

}  // namespace kestara
