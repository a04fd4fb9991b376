// Properties of the forms' windows themselves.
#pragma once

#include "toolkit/toolkit.h"

namespace kestara::win32 {

struct FormRecord;

Value GetWindowProp(const FormRecord& form, Prop property);
void SetWindowProp(FormRecord& form, Prop property, const Value& value);

}  // namespace kestara::win32
