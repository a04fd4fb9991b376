/*
 * Collects the native windows of the form's controls in Tab-chain order, leaving out controls
 * without a window, then lets kestara::NextTabStop pick the next stop from the focused one.
 * Visibility and enablement are tested only through the callback handed to it.
 */
#include "toolkit/win32/tab_order.h"

#include <algorithm>
#include <vector>

#include "toolkit/tab_chain.h"
#include "toolkit/win32/form_registry.h"

namespace kestara::win32 {

HWND NextTabStop(const FormRecord& form, HWND focus, bool forward) {
  std::vector<HWND> stops;
  for (const ControlDef* def : TabChain(form.def)) {
    // def points into form.def.controls, so its offset there is the index of the matching record
    // in form.controls.
    const ControlRecord& control = form.controls[static_cast<std::size_t>(def - form.def.controls.data())];
    if (control.window) stops.push_back(control.window);
  }
  const auto at = std::find(stops.begin(), stops.end(), focus);
  // A focus that is not in the list passes -1 as the current position.
  const int next = kestara::NextTabStop(static_cast<int>(stops.size()),
                                        at == stops.end() ? -1 : static_cast<int>(at - stops.begin()), forward,
                                        [&stops](int index) {
                                          HWND stop = stops[static_cast<std::size_t>(index)];
                                          return IsWindowVisible(stop) && IsWindowEnabled(stop);
                                        });
  // A negative result means no stop qualified.
  return next < 0 ? nullptr : stops[static_cast<std::size_t>(next)];
}

}  // namespace kestara::win32
