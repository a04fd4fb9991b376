/*
 * Screens key-down messages before dispatch. Esc, Enter and Space go to the shared AnswerKey rules
 * along with the focused control and the modifier state; the answer either passes the key on,
 * closes the form, or calls a click handler. Tab moves the focus along the form's tab chain.
 * g_byTab is true only while that SetFocus runs, so focus code can ask FocusCameByTab.
 */
#include "toolkit/win32/form_keys.h"

#include "toolkit/form_keys.h"
#include "toolkit/handler_calls.h"
#include "toolkit/toolkit.h"
#include "toolkit/win32/form_registry.h"
#include "toolkit/win32/tab_order.h"

namespace kestara::win32 {
namespace {

bool g_byTab = false;

// GetKeyState sets the high bit while a key is down, which makes the value negative.
bool Modified() { return GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0; }

// Only records with a window can match, so a null focus finds nothing.
const ControlRecord* FocusedControl(const FormRecord& form, HWND focus) {
  for (const ControlRecord& control : form.controls)
    if (control.window && control.window == focus) return &control;
  return nullptr;
}

bool IsListOpen(const ControlRecord* control) {
  // CB_GETDROPPEDSTATE returns nonzero while the combo box's list is open.
  return control && control->kind == Kind::ComboBox && SendMessageW(control->window, CB_GETDROPPEDSTATE, 0, 0);
}

// Esc, Enter and Space as toolkit/form_keys.h answers them.
bool Answer(FormRecord& form, const MSG& message, FormKey key) {
  const ControlRecord* focused = FocusedControl(form, message.hwnd);
  const auto recordOf = [&form](const ControlDef& def) -> const ControlRecord& {
    // A definition's offset in def.controls is also its record's index, since records and
    // definitions are kept in the same order.
    return form.controls[static_cast<std::size_t>(&def - form.def.controls.data())];
  };
  KeyState state;
  state.control = GetKeyState(VK_CONTROL) < 0;
  state.modified = GetKeyState(VK_SHIFT) < 0 || GetKeyState(VK_MENU) < 0;
  // Bit 30 of lParam is the previous key state, which is set for auto-repeat.
  state.repeated = (message.lParam & (1 << 30)) != 0;
  state.listOpen = IsListOpen(focused);
  const KeyAnswer answer = kestara::AnswerKey(
      form.def, focused ? &form.DefOf(*focused) : nullptr, key, state, [&recordOf](const ControlDef& def) {
        HWND window = recordOf(def).window;
        return window && IsWindowVisible(window) && IsWindowEnabled(window);
      });
  switch (answer.action) {
    case KeyAnswer::Pass: return false;
    case KeyAnswer::Close: DestroyForm(form.def.name); return true;
    case KeyAnswer::Click: CallHandler(recordOf(*answer.control).onClick); return true;  // may destroy the window
  }
  return false;
}

bool TabMovesFocus(const FormRecord& form, HWND focus) {
  // Shift up means forward along the chain; with no next stop the focus stays put, yet the key is
  // still taken.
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
  if (message.message != WM_KEYDOWN || !message.hwnd) return false;
  // Keys sent to a control find their form through the control's top-level ancestor.
  FormRecord* form = FindFormOfWindow(GetAncestor(message.hwnd, GA_ROOT));
  if (!form) return false;
  // A window a modal one holds disabled takes no keys, even in front.
  if (!IsWindowEnabled(form->window)) return true;
  switch (message.wParam) {
    case VK_ESCAPE: return Answer(*form, message, FormKey::Escape);
    case VK_RETURN: return Answer(*form, message, FormKey::Enter);
    case VK_SPACE: return Answer(*form, message, FormKey::Space);
    // With Ctrl or Alt held, Tab passes on untouched.
    case VK_TAB: return !Modified() && TabMovesFocus(*form, message.hwnd);
    default: return false;
  }
}

bool FocusCameByTab() { return g_byTab; }

}  // namespace kestara::win32
