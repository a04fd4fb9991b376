// Loading and destroying windows. Of the controls timers, labels, buttons,
// edit boxes and combo boxes act so far; the other kinds and modal windows come with
// the next stages.
#include <memory>
#include <string>

#include "toolkit/toolkit.h"
#include "toolkit/win32/form_registry.h"
#include "toolkit/win32/control_windows.h"
#include "toolkit/win32/form_window.h"
#include "toolkit/win32/handler_calls.h"
#include "toolkit/win32/services_tray.h"
#include "translate/code_page.h"

namespace kestara {

using win32::FormRecord;

void LoadForm(const FormDef& def, bool /*modal*/) {
  if (win32::FindForm(def.name) || !win32::RegisterFormClass()) return;
  auto record = std::make_unique<FormRecord>();
  record->def = def;
  record->background = win32::Picture::FromBytes(def.background);
  // Every timer is stopped at load, whatever its definition says.
  for (const ControlDef& control : def.controls) {
    record->controls.push_back(win32::ControlRecord{.name = control.name,
                                                    .kind = control.kind,
                                                    .timerId = record->controls.size() + 1,
                                                    .onClick = control.onClick,
                                                    .onTimer = control.onTimer,
                                                    .text = control.text,
                                                    .textColour = control.textColour,
                                                    .backColour = control.backColour,
                                                    .picture = win32::Picture::FromBytes(control.picture),
                                                    .alignment = control.horizontalAlignment,
                                                    .verticalAlignment = control.verticalAlignment,
                                                    .wordWrap = control.wordWrap,
                                                    .border = control.border,
                                                    .items = control.items,
                                                    .dialogType = control.dialogType});
  }
  // Registered first: the window paints its background while it is created.
  FormRecord& form = win32::AddForm(std::move(record));

  DWORD exStyle = def.inTaskbar ? WS_EX_APPWINDOW : WS_EX_TOOLWINDOW;
  if (def.alwaysOnTop) exStyle |= WS_EX_TOPMOST;
  // Centred on the primary screen, as the Qt toolkit places it.
  const int left = (GetSystemMetrics(SM_CXSCREEN) - def.width) / 2;
  const int top = (GetSystemMetrics(SM_CYSCREEN) - def.height) / 2;
  const std::u16string caption = LocalToWide(def.caption);
  form.window = CreateWindowExW(exStyle, win32::kFormClass, reinterpret_cast<LPCWSTR>(caption.c_str()),
                                WS_POPUP | WS_CLIPCHILDREN, left, top, def.width, def.height, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
  if (!form.window) {
    win32::RemoveForm(def.name);
    return;
  }
  // Each control goes below the ones before it: the first lies on top.
  for (win32::ControlRecord& control : form.controls) {
    control.window = win32::CreateControlWindow(def.controls[control.timerId - 1], form.window, control.timerId);
    if (control.window) SetWindowPos(control.window, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  if (def.visibleAtLoad) {
    ShowWindow(form.window, SW_SHOW);
    UpdateWindow(form.window);
  }
}

void DestroyForm(const std::string& name) {
  std::unique_ptr<FormRecord> form = win32::RemoveForm(name);
  if (!form) return;
  win32::RemoveTrayIcon(name);
  for (win32::ControlRecord& control : form->controls)
    if (control.kind == Kind::Timer) KillTimer(form->window, control.timerId);
  win32::BuryWindow(form->window);
  win32::WakeEventLoop();
}

bool IsFormLoaded(const std::string& name) { return win32::FindForm(name) != nullptr; }

Handle WindowHandle(const Control& control) {
  const FormRecord* form = win32::FindForm(control.form);
  if (!form || !control.name.empty()) return 0;
  return reinterpret_cast<Handle>(form->window);
}

}  // namespace kestara
