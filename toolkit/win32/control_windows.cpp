#include "toolkit/win32/control_windows.h"

#include <string>

#include "toolkit/win32/label_window.h"
#include "translate/code_page.h"

namespace kestara::win32 {
namespace {

struct NativeKind {
  const wchar_t* windowClass;
  DWORD style;
  DWORD exStyle;
};

bool NativeKindOf(const ControlDef& def, NativeKind* kind) {
  switch (def.kind) {
    case Kind::Button:
      *kind = {L"BUTTON", static_cast<DWORD>(def.defaultButton ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON), 0};
      return true;
    case Kind::Label:
      *kind = {kLabelClass, 0, 0};
      return RegisterLabelClass();
    case Kind::EditBox:
      *kind = {L"EDIT", ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL, WS_EX_CLIENTEDGE};
      return true;
    default:
      return false;
  }
}

}  // namespace

HWND CreateControlWindow(const ControlDef& def, HWND parent, UINT_PTR id) {
  NativeKind kind{};
  if (!NativeKindOf(def, &kind)) return nullptr;
  DWORD style = WS_CHILD | kind.style;
  if (def.visible) style |= WS_VISIBLE;
  if (def.tabStop) style |= WS_TABSTOP;
  const std::u16string text = LocalToWide(def.text);
  HWND window = CreateWindowExW(kind.exStyle, kind.windowClass, reinterpret_cast<LPCWSTR>(text.c_str()), style,
                                def.left, def.top, def.width, def.height, parent,
                                reinterpret_cast<HMENU>(id), GetModuleHandleW(nullptr), nullptr);
  if (window) SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
  return window;
}

}  // namespace kestara::win32
