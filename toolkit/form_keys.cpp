/*
 * Decides what Esc, Enter and Space do before the focused control sees them. Held or
 * Shift/Alt-modified keys pass; with Ctrl, only Enter acts, and only by reaching the default
 * button. Otherwise the key and the focused control's kind choose between click, close and pass.
 */
#include "toolkit/form_keys.h"

namespace kestara {
namespace {

bool Pressable(const ControlDef* control) {
  return control != nullptr && (control->kind == Kind::Button || control->kind == Kind::PictureButton);
}

KeyAnswer ClickIf(const ControlDef* control, bool usable) {
  return usable ? KeyAnswer{KeyAnswer::Click, control} : KeyAnswer{};
}

// Scans in stacking order, so of several usable default push buttons the topmost wins; picture
// buttons never count, and with none usable the key passes.
KeyAnswer DefaultButton(const FormDef& form, const std::function<bool(const ControlDef&)>& usable) {
  for (const ControlDef& control : form.controls)
    if (control.kind == Kind::Button && control.defaultButton && usable(control)) return {KeyAnswer::Click, &control};
  return {};
}

}  // namespace

KeyAnswer AnswerKey(const FormDef& form, const ControlDef* focused, FormKey key, const KeyState& state,
                    const std::function<bool(const ControlDef&)>& usable) {
  if (state.modified || state.repeated) return {};
  // Ctrl+Enter skips the edit-box and open-list checks below; Ctrl+Esc and Ctrl+Space pass.
  if (state.control) return key == FormKey::Enter ? DefaultButton(form, usable) : KeyAnswer{};
  switch (key) {
    case FormKey::Escape: return form.escCloses ? KeyAnswer{KeyAnswer::Close, nullptr} : KeyAnswer{};
    case FormKey::Space: return Pressable(focused) ? ClickIf(focused, usable(*focused)) : KeyAnswer{};
    case FormKey::Enter:
      if (Pressable(focused)) return ClickIf(focused, usable(*focused));
      // An edit box keeps Enter, and a combo box keeps it only while its list is open; a closed
      // combo box falls through to the default button.
      if (focused != nullptr && (focused->kind == Kind::EditBox || (focused->kind == Kind::ComboBox && state.listOpen)))
        return {};
      return DefaultButton(form, usable);
  }
  return {};
}

}  // namespace kestara
