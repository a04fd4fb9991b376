/*
 * Answers Esc, Enter and Space at the window level. KeyOf picks out those keys, AnswerFormKey
 * finds the loading of the form behind the receiver's window and builds a KeyState from the
 * modifiers and auto-repeat. AnswerKey then decides, given the focused control's definition and a
 * test of which controls are visible and enabled, whether to pass the key on, destroy the form or
 * raise a click.
 */
#include "toolkit/qt/form_keys.h"

#include <QKeyEvent>
#include <optional>

#include "toolkit/form_keys.h"
#include "toolkit/qt/events.h"
#include "toolkit/qt/form_registry.h"
#include "toolkit/qt/form_window.h"

namespace kestara {
namespace {

// Every other key gives nothing, so AnswerFormKey returns false before it looks up any window.
std::optional<FormKey> KeyOf(const QKeyEvent& key) {
  switch (key.key()) {
    case Qt::Key_Escape: return FormKey::Escape;
    case Qt::Key_Return:
    case Qt::Key_Enter: return FormKey::Enter;
    case Qt::Key_Space: return FormKey::Space;
    default: return std::nullopt;
  }
}

// The control whose widget has the focus (an edit box's viewport counts
// as the box); null for the window itself.
const ControlDef* FocusedControl(const FormRecord& form, const QWidget* focus) {
  // Controls are tried in definition order. The first whose widget is the focus or contains it
  // wins, and its definition is then matched by name.
  for (const auto& control : form.controls) {
    const QWidget* widget = control->widget.data();
    if (widget == nullptr || (widget != focus && !widget->isAncestorOf(focus))) continue;
    for (const ControlDef& def : form.def.controls)
      if (def.name == control->name) return &def;
  }
  return nullptr;
}

}  // namespace

bool AnswerFormKey(QObject* receiver, QEvent* event) {
  const auto& key = *static_cast<const QKeyEvent*>(event);
  const std::optional<FormKey> which = KeyOf(key);
  FormWindow* window = which ? FormWindowOf(receiver) : nullptr;
  FormRecord* form = window != nullptr ? FindFormInstance(window->FormHandle()) : nullptr;
  if (form == nullptr) return false;
  const Handle handle = form->handle;
  // Dropping the keypad flag makes keypad Enter count as plain Return. Control is kept apart from
  // the rest, so Ctrl+Shift+Enter gives control true and modified true.
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  KeyState state;
  state.control = modifiers.testFlag(Qt::ControlModifier);
  state.modified = (modifiers & ~Qt::ControlModifier) != Qt::NoModifier;
  state.repeated = key.isAutoRepeat();
  // An open list is a popup window of its own: its keys never get here.
  const KeyAnswer answer =
      AnswerKey(form->def, FocusedControl(*form, static_cast<QWidget*>(receiver)), *which, state,
                [form](const ControlDef& def) {
                  // Looked up by name at each call instead of keeping a widget pointer.
                  const QWidget* widget = FindWidget(Control{form->def.name, def.name});
                  return widget != nullptr && widget->isVisible() && widget->isEnabled();
                });
  switch (answer.action) {
    case KeyAnswer::Pass: return false;
    case KeyAnswer::Close: DestroyForm(form->def.name); return true;
    case KeyAnswer::Click: {
      const std::string control = answer.control->name;  // the handler may destroy the window
      RaiseClick(handle, control);
      return true;
    }
  }
  return false;
}

}  // namespace kestara
