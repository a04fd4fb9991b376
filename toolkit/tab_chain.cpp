/*
 * Picks a window's keyboard stops from its control definitions, orders them into one chain, and
 * steps along a chain by index, skipping any stop the caller reports as unreachable.
 */
#include "toolkit/tab_chain.h"

#include <algorithm>
#include <tuple>

namespace kestara {

bool TakesTab(const ControlDef& def) {
  switch (def.kind) {
    case Kind::EditBox:
    case Kind::Button:
    case Kind::ComboBox: return def.tabStop;
    case Kind::PictureButton: return true;
    default: return false;
  }
}

std::vector<const ControlDef*> TabChain(const FormDef& def) {
  std::vector<const ControlDef*> stops;
  for (const ControlDef& control : def.controls)
    if (TakesTab(control)) stops.push_back(&control);
  // Sorts on (titleGlyph, top, left), so false comes before true and the glyphs go last; the
  // stable sort keeps definition order among equal keys.
  std::stable_sort(stops.begin(), stops.end(), [](const ControlDef* a, const ControlDef* b) {
    return std::tie(a->titleGlyph, a->top, a->left) < std::tie(b->titleGlyph, b->top, b->left);
  });
  return stops;
}

int NextTabStop(int count, int at, bool forward, const std::function<bool(int)>& reachable) {
  if (count <= 0) return -1;
  // Example: count 3, at -1: forward starts at -1 and its first step gives 0; backward starts at 3
  // and its first step gives 2.
  int index = at < 0 || at >= count ? (forward ? -1 : count) : at;
  for (int step = 0; step < count; ++step) {
    index = ((forward ? index + 1 : index - 1) % count + count) % count;
    if (reachable(index)) return index;
  }
  return -1;
}

}  // namespace kestara
