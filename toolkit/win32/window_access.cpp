// Handles, repainting and focus of windows and controls.
#include "toolkit/toolkit.h"
#include "toolkit/win32/form_registry.h"

namespace kestara {
namespace {

// The form's window, or the control's own window; null for controls
// without one (timers, file dialogs).
HWND NativeWindow(const Control& control) {
  win32::FormRecord* form = win32::FindForm(control.form);
  if (!form) return nullptr;
  // An empty control name stands for the form itself.
  if (control.name.empty()) return form->window;
  const win32::ControlRecord* record = form->FindControl(control.name);
  return record ? record->window : nullptr;
}

}  // namespace

Handle WindowHandle(const Control& control) { return reinterpret_cast<Handle>(NativeWindow(control)); }

void RefreshWindow(const Control& window) {
  if (HWND native = NativeWindow(window))
    RedrawWindow(native, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void FocusControl(const Control& control) {
  HWND native = NativeWindow(control);
  if (!native) return;
  if (control.name.empty()) {
    // The form itself is brought to the foreground; a control only takes the keyboard focus.
    SetForegroundWindow(native);
  } else {
    SetFocus(native);
  }
}

Control FocusedControl() {
  const HWND focused = GetFocus();
  if (!focused) return Control{};
  // The focus may be on a form's own window, which then stands for the whole form.
  if (const win32::FormRecord* form = win32::FindFormOfWindow(focused)) return WindowOf(form->def.name);
  // Otherwise only a direct child of a form's window is matched; a window nested deeper yields an
  // empty Control.
  win32::FormRecord* form = win32::FindFormOfWindow(GetParent(focused));
  if (!form) return Control{};
  for (const win32::ControlRecord& control : form->controls)
    if (control.window == focused) return Control{form->def.name, control.name};
  // A child of the form that matches no control record reports the form.
  return WindowOf(form->def.name);
}

}  // namespace kestara
