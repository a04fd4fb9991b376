/*
 * Reads and writes the two file-dialog properties on the control record that the form registry
 * finds by form name and control name. Both calls fail and leave everything alone unless that
 * record exists and is a file dialog.
 */
#include "toolkit/win32/file_dialog_properties.h"

#include "toolkit/win32/form_registry.h"

namespace kestara::win32 {
namespace {

// Null when the form is not loaded, no control has that name, or the control is of another kind.
ControlRecord* DialogOf(const Control& control) {
  FormRecord* form = FindForm(control.form);
  ControlRecord* record = form ? form->FindControl(control.name) : nullptr;
  return record && record->kind == Kind::FileDialog ? record : nullptr;
}

}  // namespace

bool GetFileDialogProp(const Control& control, Prop property, Value* value) {
  const ControlRecord* dialog = DialogOf(control);
  if (!dialog) return false;
  switch (property) {
    case Prop::DialogType: *value = Value(dialog->dialogType); return true;
    case Prop::FileName: *value = Value(dialog->fileName); return true;
    default: return false;
  }
}

bool SetFileDialogProp(const Control& control, Prop property, const Value& value) {
  ControlRecord* dialog = DialogOf(control);
  if (!dialog) return false;
  switch (property) {
    // Any number but 1 is stored as 0 (open), so a written 2 or -1 reads back as 0.
    case Prop::DialogType: dialog->dialogType = value.Number() == 1 ? 1 : 0; return true;
    case Prop::FileName: dialog->fileName = value.Text(); return true;
    default: return false;
  }
}

}  // namespace kestara::win32
