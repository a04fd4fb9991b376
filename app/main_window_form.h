// The main window's form definition, which binds its controls' events to
// the handlers of app/.
#pragma once

#include "toolkit/form_def.h"

namespace kestara {

const FormDef& MainWindowForm();

}  // namespace kestara
