// The tray icon's tip as both toolkits show it.
#pragma once

#include <cstddef>
#include <string>

namespace kestara {

// The system's tip holds 62 bytes of local text: longer tips are cut at
// the last whole character that fits.
constexpr std::size_t kMaxTrayTipBytes = 62;
std::string CutTrayTip(const std::string& tip);

}  // namespace kestara
