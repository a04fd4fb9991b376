// The keyboard's way through a window.
#pragma once

#include "toolkit/form_def.h"
#include "toolkit/qt/form_registry.h"

namespace kestara {

// Tab visits the focusable controls row by row, left to right, as they
// lie in the window, and the title-bar glyphs last.
void OrderTabChain(const FormRecord& form, const FormDef& def);

}  // namespace kestara
