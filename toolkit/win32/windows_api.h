// <windows.h> without its GetProp and SetProp macros, which would rename
// the toolkit's property operations (to GetPropA, SetPropA) wherever they
// are seen, so that callers that never include it would not link.
#pragma once

#include <windows.h>

#undef GetProp
#undef SetProp
