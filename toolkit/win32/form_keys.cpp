#include "toolkit/win32/form_keys.h"

#include "toolkit/handler_calls.h"
#include "toolkit/toolkit.h"
#include "toolkit/win32/form_registry.h"
#include "toolkit/win32/tab_order.h"

namespace kestara::win32 {
namespace {

bool g_byTab = false;

bool Modified() { return GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0; }

bool EscapeCloses(FormRecord& form) {
  if (GetKeyState(VK_SHIFT) < 0 || !form.def.escCloses) return false;
  DestroyForm(form.def.name);
  return true;
}

void ClickIfEnabled(const ControlRecord& button) {
  if (IsWindowEnabled(button.window)) CallHandler(button.onClick);  // may destroy the window
}

// Edit boxes take Enter for a line break, picture buttons as a press, an
// open drop-down list to pick its item.
bool EnterClicks(FormRecord& form, HWND focus) {
  for (const ControlRecord& control : form.controls) {
    if (control.window != focus || !focus) continue;
    if (control.kind == Kind::Button) {
      ClickIfEnabled(control);
      return true;
    }
    if (control.kind == Kind::EditBox || control.kind == Kind::PictureButton) return false;
    if (control.kind == Kind::ComboBox && SendMessageW(focus, CB_GETDROPPEDSTATE, 0, 0)) return false;
  }
  for (const ControlRecord& control : form.controls) {
    if (control.kind != Kind::Button || !form.DefOf(control).defaultButton || !IsWindowVisible(control.window))
      continue;
    ClickIfEnabled(control);
    return true;
  }
  return false;
}

bool TabMovesFocus(const FormRecord& form, HWND focus) {
  HWND next = NextTabStop(form, focus, GetKeyState(VK_SHIFT) >= 0);
  if (next) {
    g_byTab = true;
    SetFocus(next);
    g_byTab = false;
  }
  return true;  // never a tab character in an edit box
}

}  // namespace

bool AnswerFormKey(const MSG& message) {
  if (message.message != WM_KEYDOWN || !message.hwnd || Modified()) return false;
  FormRecord* form = FindFormOfWindow(GetAncestor(message.hwnd, GA_ROOT));
  if (!form) return false;
  // A window a modal one holds disabled takes no keys, even in front.
  if (!IsWindowEnabled(form->window)) return true;
  switch (message.wParam) {
    case VK_ESCAPE: return EscapeCloses(*form);
    case VK_RETURN: return GetKeyState(VK_SHIFT) >= 0 && EnterClicks(*form, message.hwnd);
    case VK_TAB: return TabMovesFocus(*form, message.hwnd);
    default: return false;
  }
}

bool FocusCameByTab() { return g_byTab; }

}  // namespace kestara::win32
