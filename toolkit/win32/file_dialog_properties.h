// The properties a file-dialog control has: DialogType and FileName.
#pragma once

#include "toolkit/toolkit.h"

namespace kestara::win32 {

// False when the control is no file dialog or the property not one of
// these; the value is left alone then.
bool GetFileDialogProp(const Control& control, Prop property, Value* value);
bool SetFileDialogProp(const Control& control, Prop property, const Value& value);

}  // namespace kestara::win32
