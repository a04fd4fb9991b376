// The toolkit operations the translation client calls, without any window:
// properties live in a map, event pumps are counted.
#pragma once

#include "toolkit/toolkit.h"

namespace kestara::fuzzing {

void ResetStandIn();
void SetStandInProp(const Control& control, Prop property, const Value& value);
// The number of PumpEvents calls since the last reset.
int PumpCount();

}  // namespace kestara::fuzzing
