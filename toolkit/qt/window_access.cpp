// Handles, repainting and focus of windows and controls.
#include <QApplication>

#include "toolkit/qt/form_registry.h"
#include "toolkit/qt/form_window.h"

namespace kestara {

// An empty control name stands for the window itself and gives the form's own handle. Zero comes
// back when the form is not found, or when the form has no control of that name.
Handle WindowHandle(const Control& control) {
  FormRecord* form = FindForm(control.form);
  if (form == nullptr) return 0;
  if (control.name.empty()) return form->handle;
  ControlRecord* record = form->FindControl(control.name);
  return record == nullptr ? 0 : record->handle;
}

void RefreshWindow(const Control& window) {
  if (QWidget* widget = FindWidget(window)) widget->repaint();
}

// A window is brought forward through ActivateWindow, and any other control gets the keyboard
// focus. A control that has no widget changes nothing.
void FocusControl(const Control& control) {
  QWidget* widget = FindWidget(control);
  if (widget == nullptr) return;
  if (widget->isWindow()) {
    ActivateWindow(widget);
  } else {
    widget->setFocus(Qt::OtherFocusReason);
  }
}

// Empty comes back when nothing has focus, or when the focused widget's window is not a FormWindow
// with a registered form. The controls are tried in list order, so the first whose widget is, or
// contains, the focused one wins. When focus lies in none of them, the answer is the window
// itself.
Control FocusedControl() {
  const QWidget* focused = QApplication::focusWidget();
  const auto* window = focused ? dynamic_cast<const FormWindow*>(focused->window()) : nullptr;
  FormRecord* form = window ? FindFormInstance(window->FormHandle()) : nullptr;
  if (form == nullptr) return Control{};
  // A part of a control (a combo box's line edit) counts as the control.
  for (const std::unique_ptr<ControlRecord>& control : form->controls) {
    const QWidget* widget = control->widget.data();
    if (widget != nullptr && (widget == focused || widget->isAncestorOf(focused))) return Control{form->def.name, control->name};
  }
  return WindowOf(form->def.name);
}

}  // namespace kestara
