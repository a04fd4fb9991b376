// What Esc, Enter and Space do in a window before its controls see them,
// the same on both toolkits.
#pragma once

#include <functional>

#include "toolkit/form_def.h"

namespace kestara {

enum class FormKey { Escape, Enter, Space };

struct KeyAnswer {
  enum Action {
    Pass,   // the focused control takes the key as it would anyway
    Click,  // control is clicked
    Close,  // the window closes
  };
  Action action = Pass;
  const ControlDef* control = nullptr;
};

struct KeyState {
  bool control = false;   // Ctrl held
  bool modified = false;  // Shift, Alt or another modifier held
  bool repeated = false;  // the key is held down
  bool listOpen = false;  // the focused combo box's drop-down list is open
};

// focused: the definition of the control that has the focus, or null for
// the window itself; usable: whether a control is shown and enabled. A key
// held down, or pressed with Shift or Alt, is passed on.
//   Esc closes a window that closes by it, from anywhere in it.
//   Enter clicks the focused push button or picture button; an edit box
//   takes it for a line break and an open list to pick its item;
//   elsewhere it clicks the window's default push button.
//   Ctrl+Enter clicks the default push button from anywhere, an edit box
//   too: the way to translate without leaving the text.
//   Space clicks the focused push button or picture button.
KeyAnswer AnswerKey(const FormDef& form, const ControlDef* focused, FormKey key, const KeyState& state,
                    const std::function<bool(const ControlDef&)>& usable);

}  // namespace kestara
