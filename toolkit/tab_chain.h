// The keyboard's way through a window, the same on both toolkits.
#pragma once

#include <functional>
#include <vector>

#include "toolkit/form_def.h"

namespace kestara {

// Edit boxes, buttons and combo boxes by their tab stop; picture buttons
// always, as they take the focus from the keyboard only.
bool TakesTab(const ControlDef& def);

// The stops of a window in Tab order: row by row (top, then left, as
// placed in the definition), the title-bar glyphs last.
std::vector<const ControlDef*> TabChain(const FormDef& def);

// The stop after (or before) stop `at` of a chain of `count` stops for
// which `reachable` holds, wrapping round; -1 when there is none. From
// nowhere in the chain (at -1), Tab goes to its first stop, Shift+Tab to
// its last.
int NextTabStop(int count, int at, bool forward, const std::function<bool(int)>& reachable);

}  // namespace kestara
