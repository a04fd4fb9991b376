// Short names for the two popups and their controls.
#pragma once

#include <cstdint>

#include "toolkit/forms/message_box.h"
#include "toolkit/forms/popup.h"
#include "toolkit/toolkit.h"

namespace kestara {

inline Control PopupWindow() { return WindowOf(kPopup); }
inline Control Popup(const char* name) { return Control{kPopup, name}; }
inline Control BoxWindow() { return WindowOf(kMessageBox); }
inline Control Box(const char* name) { return Control{kMessageBox, name}; }

// A period in milliseconds from a count of seconds or minutes.
inline std::int64_t Milliseconds(std::int64_t amount, std::int64_t unitMs) { return amount * unitMs; }

}  // namespace kestara
