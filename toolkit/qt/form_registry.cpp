/*
 * Holds two process-wide tables, each a function-local static built on first use: the loaded forms
 * in a LoadedForms keyed by form name, and a map from numeric handles to widgets. Forms are found
 * by name or by their handle, and widgets by form and control name or by handle.
 */
#include "toolkit/qt/form_registry.h"

#include <map>

#include "toolkit/loaded_forms.h"
#include "toolkit/qt/form_window.h"

namespace kestara {
namespace {

LoadedForms<FormRecord>& Forms() {
  static LoadedForms<FormRecord> forms;
  return forms;
}

struct HandleTable {
  // Handles start at 0x10 and step by 4 (0x10, 0x14, 0x18, …), so 0 is never issued.
  Handle next = 0x10;
  // QPointer entries read back as null once their widget is deleted, until ForgetHandle erases
  // them.
  std::map<Handle, QPointer<QWidget>> widgets;
};

HandleTable& Handles() {
  static HandleTable table;
  return table;
}

}  // namespace

ControlRecord* FormRecord::FindControl(const std::string& controlName) {
  for (const std::unique_ptr<ControlRecord>& control : controls) {
    if (control->name == controlName) return control.get();
  }
  return nullptr;
}

FormRecord* FindForm(const std::string& name) { return Forms().Find(name); }

FormRecord* FindFormInstance(Handle handle) {
  // 0 is a ControlRecord's default handle, so it never names a form.
  if (handle == 0) return nullptr;
  return Forms().FindIf([handle](const FormRecord& form) { return form.handle == handle; });
}

FormRecord& AddForm(std::unique_ptr<FormRecord> form) { return Forms().Add(std::move(form)); }

std::unique_ptr<FormRecord> RemoveForm(const std::string& name) { return Forms().Remove(name); }

bool AnyFormLoaded() { return Forms().Any(); }

QWidget* FindWidget(const Control& control) {
  FormRecord* form = FindForm(control.form);
  if (form == nullptr) return nullptr;
  // An empty control name means the window itself.
  if (control.name.empty()) return form->window.data();
  ControlRecord* record = form->FindControl(control.name);
  return record == nullptr ? nullptr : record->widget.data();
}

Handle RegisterHandle(QWidget* widget) {
  HandleTable& table = Handles();
  const Handle handle = table.next;
  table.next += 4;
  table.widgets[handle] = widget;
  return handle;
}

void ForgetHandle(Handle handle) { Handles().widgets.erase(handle); }

QWidget* WidgetForHandle(Handle handle) {
  auto found = Handles().widgets.find(handle);
  return found == Handles().widgets.end() ? nullptr : found->second.data();
}

}  // namespace kestara
