// Properties of the forms' windows themselves.
#pragma once

#include "toolkit/toolkit.h"

namespace kestara::win32 {

struct FormRecord;

Value GetWindowProp(const FormRecord& form, Prop property);
void SetWindowProp(FormRecord& form, Prop property, const Value& value);

// Shows the window and brings it forward with the activation, as on the
// other platforms; a notification (a window with no taskbar button that
// waits for no activation) is shown without taking the focus from the
// window the user works in. Under Wine that also keeps the window manager
// from pulling a notification that rises from below the screen onto it.
void ShowForm(const FormRecord& form);

}  // namespace kestara::win32
