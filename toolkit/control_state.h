// What a loaded control is apart from its native window, the same on both
// toolkits: each toolkit's control record adds its native parts.
#pragma once

#include <cstdint>
#include <string>

#include "toolkit/form_def.h"

namespace kestara {

struct ControlState {
  std::string name;
  Kind kind = Kind::Label;
  int period = 0;  // timers: 0 stopped
  Handler onClick = nullptr;
  Handler onTimer = nullptr;
  std::uint32_t textColour = 0;
  std::string linkTarget;  // hyperlink boxes, local text
};

}  // namespace kestara
