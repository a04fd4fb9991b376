// The keyboard's way through a window.
#pragma once

#include "toolkit/form_def.h"
#include "toolkit/qt/form_registry.h"

namespace kestara {

// Lays Qt's focus chain along the window's Tab chain (toolkit/tab_chain.h).
void OrderTabChain(const FormRecord& form, const FormDef& def);

}  // namespace kestara
