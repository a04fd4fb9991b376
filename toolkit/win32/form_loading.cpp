// Loading and destroying windows: the window and its controls, the created
// handler, showing, and the windows a modal one holds disabled.
#include <memory>
#include <string>

#include "toolkit/handler_calls.h"
#include "toolkit/toolkit.h"
#include "toolkit/win32/accessible_names.h"
#include "toolkit/win32/control_windows.h"
#include "toolkit/win32/form_registry.h"
#include "toolkit/win32/form_window.h"
#include "toolkit/win32/modal_windows.h"
#include "toolkit/win32/picture_box.h"
#include "toolkit/win32/screen_scale.h"
#include "toolkit/win32/services_tray.h"
#include "toolkit/win32/window_properties.h"
#include "translate/code_page.h"

namespace kestara {
namespace {

using win32::ControlRecord;
using win32::FormRecord;

ControlRecord RecordOf(const ControlDef& control, UINT_PTR id) {
  ControlRecord record;
  record.name = control.name;
  record.kind = control.kind;
  record.timerId = id;
  record.onClick = control.onClick;
  record.onTimer = control.onTimer;
  record.text = control.text;
  record.textColour = control.textColour;
  record.backColour = control.backColour;
  record.alignment = control.horizontalAlignment;
  record.verticalAlignment = control.verticalAlignment;
  record.wordWrap = control.wordWrap;
  record.border = control.border;
  record.raised = control.raised;
  record.gradient = control.gradient;
  record.gradientColours = control.gradientColours;
  record.font = win32::Font(control.font);
  record.items = control.items;
  record.animate = control.animate;
  record.handCursor = control.handCursor;
  record.linkTarget = control.linkTarget;
  record.dialogType = control.dialogType;
  switch (control.kind) {
    case Kind::Label:
      record.pictureBytes = control.picture;
      record.picture = win32::Picture::FromBytes(control.picture);
      break;
    case Kind::PictureBox: record.frames = win32::DecodeFrames(control.picture); break;
    case Kind::PictureButton:
      for (size_t i = 0; i < record.images.size(); ++i)
        record.images[i] = win32::Picture::FromBytes(control.images[i]);
      break;
    default: break;
  }
  return record;
}

// Each control goes below the ones before it: the first lies on top.
void CreateControls(FormRecord& form) {
  for (ControlRecord& control : form.controls) {
    const ControlDef& def = form.DefOf(control);
    control.window = win32::CreateControlWindow(def, form.window, control.timerId, control.font.handle());
    if (!control.window) continue;
    SetWindowPos(control.window, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    win32::NameControl(form, control);
    if (control.kind == Kind::PictureBox) win32::PlayPictureBox(control.window, def.visible);
  }
}

}  // namespace

void LoadForm(const FormDef& def, bool modal) {
  if (FormRecord* loaded = win32::FindForm(def.name)) {
    if (IsWindowVisible(loaded->window)) SetForegroundWindow(loaded->window);
    return;
  }
  if (!win32::RegisterFormClass()) return;
  auto record = std::make_unique<FormRecord>();
  record->def = def;
  record->caption = def.caption;
  record->backgroundBytes = def.background;
  record->background = win32::Picture::FromBytes(def.background);
  // Every timer is stopped at load, whatever its definition says.
  for (const ControlDef& control : def.controls) record->controls.push_back(RecordOf(control, record->controls.size() + 1));
  // Registered first: the window paints its background while it is created.
  FormRecord& form = win32::AddForm(std::move(record));

  DWORD exStyle = def.inTaskbar ? WS_EX_APPWINDOW : WS_EX_TOOLWINDOW;
  if (def.alwaysOnTop) exStyle |= WS_EX_TOPMOST;
  // Centred on the primary screen, as the Qt toolkit places it.
  const int width = win32::ToScreen(def.width);
  const int height = win32::ToScreen(def.height);
  const int left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
  const int top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
  const std::u16string caption = LocalToWide(def.caption);
  form.window = CreateWindowExW(exStyle, win32::kFormClass, reinterpret_cast<LPCWSTR>(caption.c_str()),
                                WS_POPUP | WS_CLIPCHILDREN, left, top, width, height, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
  if (!form.window) {
    win32::RemoveForm(def.name);
    return;
  }
  CreateControls(form);
  // The controls take no files: the shell hands a drop on them to the window.
  if (def.onFileDropped) DragAcceptFiles(form.window, TRUE);
  win32::NameWindow(form);
  win32::BlockForModal(form, modal);

  // The created handler may hide the window, or destroy it.
  const HWND window = form.window;
  CallHandler(def.onCreated);
  FormRecord* created = win32::FindForm(def.name);
  if (!created || created->window != window) return;
  if (def.visibleAtLoad && !created->hiddenByProgram && !IsWindowVisible(window)) {
    win32::ShowForm(*created);
    UpdateWindow(window);
  }
}

void DestroyForm(const std::string& name) {
  std::unique_ptr<FormRecord> form = win32::RemoveForm(name);
  if (!form) return;
  win32::RemoveTrayIcon(name);
  for (ControlRecord& control : form->controls)
    if (control.kind == Kind::Timer) KillTimer(form->window, control.timerId);
  // Enabled again before this one hides, so that one of them takes the activation.
  win32::ReleaseBlocked(*form);
  HWND window = form->window;
  ShowWindow(window, SW_HIDE);
  BuryWindow([window] { DestroyWindow(window); });
  // Either message wakes a waiting event loop to look at the forms again.
  if (win32::AnyFormLoaded()) {
    win32::WakeEventLoop();
  } else {
    win32::EndWithTheLastWindow();
  }
}

bool IsFormLoaded(const std::string& name) { return win32::FindForm(name) != nullptr; }

}  // namespace kestara
