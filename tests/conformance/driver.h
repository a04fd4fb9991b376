// What the toolkit-neutral tests need of each platform beside toolkit.h:
// input as a user gives it, and where the keyboard focus is. Qt's driver
// sends its keys through Qt's window-system layer (so modal windows block
// them as real input), the Win32 one through SendInput on the desktop.
#pragma once

#include <string>

#include "toolkit/toolkit.h"

namespace kestara::test {

enum class Key { Escape, Enter, CtrlEnter, Space, Tab, ShiftTab, LetterX };

// The form's window becomes the active one, with the keyboard.
void BringForward(const std::string& form);

// A key pressed and released, delivered to the active window.
void Press(Key key);

// Whether the control (or, with an empty name, the window itself) has the
// keyboard focus.
bool HasFocus(const Control& control);

}  // namespace kestara::test
