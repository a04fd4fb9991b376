/*
 * Reads and writes a form window's position, size, visibility, enabled state, caption, background
 * picture and topmost flag, converting between layout units and screen pixels with FromScreen and
 * ToScreen. The position and size setters take the other values from the current window rectangle,
 * so each call changes one of them only. Showing goes through ShowForm, which decides whether the
 * window is also activated, and hiddenByProgram records the program's last show or hide request.
 */
#include "toolkit/win32/window_properties.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "toolkit/win32/accessible_names.h"
#include "toolkit/win32/form_registry.h"
#include "toolkit/win32/screen_scale.h"

namespace kestara::win32 {
namespace {

bool AlwaysOnTop(HWND window) { return (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

void SetAlwaysOnTop(HWND window, bool on) {
  SetWindowPos(window, on ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void SetVisible(FormRecord& form, bool visible) {
  form.hiddenByProgram = !visible;
  if (!visible) {
    ShowWindow(form.window, SW_HIDE);
    return;
  }
  ShowForm(form);
}

}  // namespace

void ShowForm(const FormRecord& form) {
  // A window with no taskbar button and no first-activation handler counts as a notification and
  // is shown without activation.
  if (!form.def.inTaskbar && !form.def.onFirstActivated) {
    ShowWindow(form.window, SW_SHOWNA);
    return;
  }
  ShowWindow(form.window, SW_SHOW);
  SetForegroundWindow(form.window);
}

Value GetWindowProp(const FormRecord& form, Prop property) {
  RECT r{};
  GetWindowRect(form.window, &r);
  switch (property) {
    case Prop::Left: return FromScreen(r.left);
    case Prop::Top: return FromScreen(r.top);
    case Prop::Width: return FromScreen(r.right - r.left);
    case Prop::Height: return FromScreen(r.bottom - r.top);
    case Prop::Visible: return (GetWindowLongPtrW(form.window, GWL_STYLE) & WS_VISIBLE) != 0;
    case Prop::Disabled: return IsWindowEnabled(form.window) == FALSE;
    case Prop::Text: return Value(form.caption);
    case Prop::BackgroundPicture: return Value(form.backgroundBytes);
    case Prop::AlwaysOnTop: return AlwaysOnTop(form.window);
    default: return Value();
  }
}

void SetWindowProp(FormRecord& form, Prop property, const Value& value) {
  RECT r{};
  GetWindowRect(form.window, &r);
  // The value is clamped to int before scaling, e.g. 5000000000 becomes INT_MAX; it is worked out
  // for every property and unused by the non-numeric ones.
  const int number = ToScreen(static_cast<int>(std::clamp<std::int64_t>(value.Number(), INT_MIN, INT_MAX)));
  const int width = r.right - r.left;
  const int height = r.bottom - r.top;
  const UINT place = SWP_NOZORDER | SWP_NOACTIVATE;
  switch (property) {
    case Prop::Left: SetWindowPos(form.window, nullptr, number, r.top, width, height, place); break;
    case Prop::Top: SetWindowPos(form.window, nullptr, r.left, number, width, height, place); break;
    // A negative width or height is raised to 0.
    case Prop::Width: SetWindowPos(form.window, nullptr, r.left, r.top, std::max(number, 0), height, place); break;
    case Prop::Height: SetWindowPos(form.window, nullptr, r.left, r.top, width, std::max(number, 0), place); break;
    case Prop::Visible: SetVisible(form, value.Flag()); break;
    case Prop::Disabled: EnableWindow(form.window, !value.Flag()); break;
    case Prop::Text:
      form.caption = value.Text();
      NameWindow(form);
      break;
    case Prop::BackgroundPicture:
      form.backgroundBytes = value.Text();
      // The raw bytes are kept so that the getter returns them unchanged, while form.background
      // holds the picture decoded from them.
      form.background = Picture::FromBytes(form.backgroundBytes);
      // RDW_ALLCHILDREN repaints the controls lying over the background as well.
      RedrawWindow(form.window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
      break;
    case Prop::AlwaysOnTop: SetAlwaysOnTop(form.window, value.Flag()); break;
    default: break;
  }
}

}  // namespace kestara::win32
