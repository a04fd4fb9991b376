#include "toolkit/win32/tab_order.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "toolkit/win32/form_registry.h"

namespace kestara::win32 {
namespace {

// Edit boxes, buttons and combo boxes by their tab stop; picture buttons
// always, as they take the focus from the keyboard only.
bool TakesTab(const ControlDef& def) {
  switch (def.kind) {
    case Kind::EditBox:
    case Kind::Button:
    case Kind::ComboBox: return def.tabStop;
    case Kind::PictureButton: return true;
    default: return false;
  }
}

std::vector<const ControlRecord*> Chain(const FormRecord& form) {
  std::vector<const ControlRecord*> stops;
  for (const ControlRecord& control : form.controls)
    if (control.window && TakesTab(form.DefOf(control))) stops.push_back(&control);
  std::stable_sort(stops.begin(), stops.end(), [&](const ControlRecord* a, const ControlRecord* b) {
    const ControlDef& x = form.DefOf(*a);
    const ControlDef& y = form.DefOf(*b);
    return std::tie(x.titleGlyph, x.top, x.left) < std::tie(y.titleGlyph, y.top, y.left);
  });
  return stops;
}

bool Reachable(HWND window) { return IsWindowVisible(window) && IsWindowEnabled(window); }

}  // namespace

HWND NextTabStop(const FormRecord& form, HWND focus, bool forward) {
  const std::vector<const ControlRecord*> stops = Chain(form);
  const int count = static_cast<int>(stops.size());
  if (count == 0) return nullptr;
  const auto at = std::find_if(stops.begin(), stops.end(), [&](const ControlRecord* c) { return c->window == focus; });
  // From nowhere in the chain, Tab goes to its first stop, Shift+Tab to its last.
  int index = at == stops.end() ? (forward ? -1 : count) : static_cast<int>(at - stops.begin());
  for (int step = 0; step < count; ++step) {
    index = ((forward ? index + 1 : index - 1) % count + count) % count;
    if (Reachable(stops[static_cast<size_t>(index)]->window)) return stops[static_cast<size_t>(index)]->window;
  }
  return nullptr;
}

}  // namespace kestara::win32
