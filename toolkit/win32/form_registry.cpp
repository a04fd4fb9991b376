/*
 * Keeps the loaded form records in one function-local LoadedForms store, created on first use.
 * Records are found by name, by window, or by the modal flag, and controls by name, timer id or
 * control id. Control lookups walk the record's vector.
 */
#include "toolkit/win32/form_registry.h"

#include "toolkit/loaded_forms.h"

namespace kestara::win32 {
namespace {

LoadedForms<FormRecord>& Forms() {
  static LoadedForms<FormRecord> forms;
  return forms;
}

}  // namespace

ControlRecord* FormRecord::FindControl(const std::string& name) {
  for (ControlRecord& control : controls)
    if (control.name == name) return &control;
  return nullptr;
}

ControlRecord* FormRecord::FindTimer(UINT_PTR id) {
  for (ControlRecord& control : controls)
    if (control.kind == Kind::Timer && control.timerId == id) return &control;
  return nullptr;
}

ControlRecord* FormRecord::FindById(UINT_PTR id) {
  // Ids run from 1 to the control count, so id 3 is controls[2]; 0 or a larger id gives null.
  return id >= 1 && id <= controls.size() ? &controls[id - 1] : nullptr;
}

FormRecord* FindForm(const std::string& name) { return Forms().Find(name); }

FormRecord* FindFormOfWindow(HWND window) {
  return Forms().FindIf([window](const FormRecord& form) { return form.window == window; });
}

ControlRecord* FindControlOfWindow(HWND child, Kind kind) {
  // The child's control id is its place in the form plus one. Both the kind and the window are
  // checked, so a window whose id happens to match gives null.
  FormRecord* form = FindFormOfWindow(GetParent(child));
  ControlRecord* control = form ? form->FindById(static_cast<UINT_PTR>(GetDlgCtrlID(child))) : nullptr;
  return control && control->kind == kind && control->window == child ? control : nullptr;
}

FormRecord& AddForm(std::unique_ptr<FormRecord> form) { return Forms().Add(std::move(form)); }

std::unique_ptr<FormRecord> RemoveForm(const std::string& name) { return Forms().Remove(name); }

bool AnyFormLoaded() { return Forms().Any(); }

// Returns the last modal record in the store's order, or null when none is modal.
FormRecord* FindModalForm() { return Forms().FindLastIf([](const FormRecord& form) { return form.modal; }); }

}  // namespace kestara::win32
