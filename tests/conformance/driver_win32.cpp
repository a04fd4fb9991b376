// The conformance tests' input on the Win32 toolkit: real key presses
// through SendInput on the test desktop, to the foreground window.
#include "toolkit/win32/windows_api.h"

#include "tests/conformance/driver.h"
#include "tests/toolkit_win32/input_fixture.h"

namespace kestara::test {

void BringForward(const std::string& form) {
  if (HWND window = Native(WindowOf(form))) BringForward(window);
}

void Press(Key key) {
  switch (key) {
    case Key::Escape: PressKeys({VK_ESCAPE}); break;
    case Key::Enter: PressKeys({VK_RETURN}); break;
    case Key::CtrlEnter: PressKeys({VK_CONTROL, VK_RETURN}); break;
    case Key::Space: PressKeys({VK_SPACE}); break;
    case Key::Tab: PressKeys({VK_TAB}); break;
    case Key::ShiftTab: PressKeys({VK_SHIFT, VK_TAB}); break;
    case Key::LetterX: PressKeys({'X'}); break;
  }
}

bool HasFocus(const Control& control) {
  HWND window = Native(control);
  HWND focus = GetFocus();
  if (!window || !focus) return false;
  return focus == window || (!control.name.empty() && IsChild(window, focus));
}

}  // namespace kestara::test
