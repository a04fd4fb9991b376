#include "toolkit/win32/form_registry.h"

#include <algorithm>
#include <vector>

namespace kestara::win32 {
namespace {

std::vector<std::unique_ptr<FormRecord>>& Forms() {
  static std::vector<std::unique_ptr<FormRecord>> forms;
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
  return id >= 1 && id <= controls.size() ? &controls[id - 1] : nullptr;
}

FormRecord* FindForm(const std::string& name) {
  for (auto& form : Forms())
    if (form->def.name == name) return form.get();
  return nullptr;
}

FormRecord* FindFormOfWindow(HWND window) {
  for (auto& form : Forms())
    if (form->window == window) return form.get();
  return nullptr;
}

ControlRecord* FindControlOfWindow(HWND child, Kind kind) {
  FormRecord* form = FindFormOfWindow(GetParent(child));
  ControlRecord* control = form ? form->FindById(static_cast<UINT_PTR>(GetDlgCtrlID(child))) : nullptr;
  return control && control->kind == kind && control->window == child ? control : nullptr;
}

FormRecord& AddForm(std::unique_ptr<FormRecord> form) {
  Forms().push_back(std::move(form));
  return *Forms().back();
}

std::unique_ptr<FormRecord> RemoveForm(const std::string& name) {
  auto& forms = Forms();
  auto it = std::find_if(forms.begin(), forms.end(), [&](const auto& f) { return f->def.name == name; });
  if (it == forms.end()) return nullptr;
  std::unique_ptr<FormRecord> form = std::move(*it);
  forms.erase(it);
  return form;
}

bool AnyFormLoaded() { return !Forms().empty(); }

FormRecord* FindModalForm() {
  auto& forms = Forms();
  auto it = std::find_if(forms.rbegin(), forms.rend(), [](const auto& f) { return f->modal; });
  return it == forms.rend() ? nullptr : it->get();
}

}  // namespace kestara::win32
