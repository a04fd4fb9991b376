#include "toolkit/tray_tip.h"

#include "translate/local_text.h"

namespace kestara {

std::string CutTrayTip(const std::string& tip) {
  std::size_t end = 0;
  while (end < tip.size()) {
    const std::size_t width = IsLeadByte(tip[end]) ? 2 : 1;
    // A lead byte alone at the end is no character either.
    if (end + width > kMaxTrayTipBytes || end + width > tip.size()) break;
    end += width;
  }
  return tip.substr(0, end);
}

}  // namespace kestara
