// TEMPORARY: do-nothing stand-ins for the operations of toolkit.h the Win32
// toolkit does not have yet, so that the program links meanwhile. Each one
// goes when its real definition arrives, and the file with the last one.
#include "toolkit/toolkit.h"

namespace kestara {

void RefreshWindow(const Control&) {}
void FocusControl(const Control&) {}

}  // namespace kestara
