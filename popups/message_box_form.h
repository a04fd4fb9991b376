// The message box's form definition, which binds its controls' events to
// the handlers of popups/message_box.*.
#pragma once

#include "toolkit/form_def.h"

namespace kestara {

const FormDef& MessageBoxForm();

}  // namespace kestara
