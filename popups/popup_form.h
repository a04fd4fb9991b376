// The notification popup's form definition, which binds its controls'
// events to the handlers of popups/notification*.
#pragma once

#include "toolkit/form_def.h"

namespace kestara {

const FormDef& PopupForm();

}  // namespace kestara
