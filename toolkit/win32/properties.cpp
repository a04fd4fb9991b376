// Properties of the windows, timers, labels, buttons, edit boxes and combo
// boxes. The other controls come with the next stages; until then their
// properties read as 0 or empty and writes do nothing.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "toolkit/toolkit.h"
#include "toolkit/win32/file_dialog_properties.h"
#include "toolkit/win32/form_registry.h"
#include "translate/code_page.h"

namespace kestara {
namespace {

// The form's window, or the control's own window.
HWND WindowOf(const Control& control) {
  win32::FormRecord* form = win32::FindForm(control.form);
  if (!form) return nullptr;
  if (control.name.empty()) return form->window;
  const win32::ControlRecord* record = form->FindControl(control.name);
  return record ? record->window : nullptr;
}

// A window on the screen; a control in its form's client area.
RECT Frame(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  if (GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD)
    MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

std::string Caption(HWND window) {
  std::u16string text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, u'\0');
  const int n = GetWindowTextW(window, reinterpret_cast<LPWSTR>(text.data()), static_cast<int>(text.size()));
  text.resize(static_cast<size_t>(std::max(n, 0)));
  return WideToLocal(text);
}

void Place(HWND window, int left, int top, int width, int height) {
  SetWindowPos(window, nullptr, left, top, std::max(width, 0), std::max(height, 0), SWP_NOZORDER | SWP_NOACTIVATE);
}

win32::ControlRecord* TimerOf(const Control& control, win32::FormRecord** form) {
  *form = win32::FindForm(control.form);
  win32::ControlRecord* record = *form ? (*form)->FindControl(control.name) : nullptr;
  return record && record->kind == Kind::Timer ? record : nullptr;
}

// Writing the period a timer runs with already does not restart its count.
void SetPeriod(const Control& control, const Value& value) {
  win32::FormRecord* form = nullptr;
  win32::ControlRecord* timer = TimerOf(control, &form);
  if (!timer) return;
  const int period = static_cast<int>(std::clamp<std::int64_t>(value.Number(), 0, INT_MAX));
  if (period == timer->period) return;
  timer->period = period;
  if (period == 0) {
    KillTimer(form->window, timer->timerId);
  } else {
    SetTimer(form->window, timer->timerId, static_cast<UINT>(period), nullptr);
  }
}

win32::ControlRecord* LabelOf(const Control& control) {
  win32::FormRecord* form = win32::FindForm(control.form);
  win32::ControlRecord* record = form ? form->FindControl(control.name) : nullptr;
  return record && record->kind == Kind::Label && record->window ? record : nullptr;
}

// What a label paints: false for other properties.
bool GetLabelProp(const win32::ControlRecord& label, Prop property, Value* value) {
  switch (property) {
    case Prop::Text: *value = Value(label.text); return true;
    case Prop::TextColor: *value = Value(static_cast<std::int64_t>(label.textColour)); return true;
    case Prop::HorizontalAlignment: *value = Value(label.alignment); return true;
    case Prop::WordWrap: *value = Value(label.wordWrap); return true;
    default: return false;
  }
}

bool SetLabelProp(win32::ControlRecord& label, Prop property, const Value& value) {
  switch (property) {
    case Prop::Text: label.text = value.Text(); break;
    case Prop::TextColor: label.textColour = static_cast<std::uint32_t>(value.Number()); break;
    case Prop::BackgroundPicture: label.picture = win32::Picture::FromBytes(value.Text()); break;
    case Prop::HorizontalAlignment:
      if (value.Number() < 0 || value.Number() > 2) return true;
      label.alignment = static_cast<int>(value.Number());
      break;
    case Prop::WordWrap: label.wordWrap = value.Flag(); break;
    default: return false;
  }
  InvalidateRect(label.window, nullptr, TRUE);
  return true;
}

win32::ControlRecord* ComboOf(const Control& control) {
  win32::FormRecord* form = win32::FindForm(control.form);
  win32::ControlRecord* record = form ? form->FindControl(control.name) : nullptr;
  return record && record->kind == Kind::ComboBox && record->window ? record : nullptr;
}

int Selection(const win32::ControlRecord& combo) {
  const LRESULT index = SendMessageW(combo.window, CB_GETCURSEL, 0, 0);
  return index >= 0 && static_cast<size_t>(index) < combo.items.size() ? static_cast<int>(index) : -1;
}

bool GetComboProp(const win32::ControlRecord& combo, Prop property, Value* value) {
  const int selected = Selection(combo);
  switch (property) {
    case Prop::CurrentSelection: *value = Value(selected); return true;
    case Prop::Text:
      *value = Value(selected >= 0 ? combo.items[static_cast<size_t>(selected)] : std::string());
      return true;
    default: return false;
  }
}

// The text selects the item that is exactly that text, if there is one.
bool SetComboProp(const win32::ControlRecord& combo, Prop property, const Value& value) {
  const std::int64_t count = static_cast<std::int64_t>(combo.items.size());
  switch (property) {
    case Prop::CurrentSelection:
      if (value.Number() >= -1 && value.Number() < count)
        SendMessageW(combo.window, CB_SETCURSEL, static_cast<WPARAM>(value.Number()), 0);
      return true;
    case Prop::Text:
      for (std::int64_t i = 0; i < count; ++i)
        if (combo.items[static_cast<size_t>(i)] == value.Text())
          SendMessageW(combo.window, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
      return true;
    default: return false;
  }
}

}  // namespace

Value GetProp(const Control& control, Prop property, int /*member*/) {
  if (property == Prop::TimerPeriod) {
    win32::FormRecord* form = nullptr;
    const win32::ControlRecord* timer = TimerOf(control, &form);
    return timer ? Value(timer->period) : Value();
  }
  Value labelValue;
  if (win32::GetFileDialogProp(control, property, &labelValue)) return labelValue;
  if (const win32::ControlRecord* label = LabelOf(control); label && GetLabelProp(*label, property, &labelValue))
    return labelValue;
  if (const win32::ControlRecord* combo = ComboOf(control); combo && GetComboProp(*combo, property, &labelValue))
    return labelValue;
  HWND window = WindowOf(control);
  if (!window) return Value();
  const RECT r = Frame(window);
  switch (property) {
    case Prop::Left: return static_cast<int>(r.left);
    case Prop::Top: return static_cast<int>(r.top);
    case Prop::Width: return static_cast<int>(r.right - r.left);
    case Prop::Height: return static_cast<int>(r.bottom - r.top);
    case Prop::Visible: return (GetWindowLongPtrW(window, GWL_STYLE) & WS_VISIBLE) != 0;
    case Prop::Disabled: return IsWindowEnabled(window) == FALSE;
    case Prop::Text: return Value(Caption(window));
    default: return Value();
  }
}

void SetProp(const Control& control, Prop property, int /*member*/, const Value& value) {
  if (property == Prop::TimerPeriod) {
    SetPeriod(control, value);
    return;
  }
  if (win32::SetFileDialogProp(control, property, value)) return;
  if (win32::ControlRecord* label = LabelOf(control); label && SetLabelProp(*label, property, value)) return;
  if (const win32::ControlRecord* combo = ComboOf(control); combo && SetComboProp(*combo, property, value)) return;
  HWND window = WindowOf(control);
  if (!window) return;
  const RECT r = Frame(window);
  const int number = static_cast<int>(value.Number());
  const int width = r.right - r.left;
  const int height = r.bottom - r.top;
  switch (property) {
    case Prop::Left: Place(window, number, r.top, width, height); break;
    case Prop::Top: Place(window, r.left, number, width, height); break;
    case Prop::Width: Place(window, r.left, r.top, number, height); break;
    case Prop::Height: Place(window, r.left, r.top, width, number); break;
    case Prop::Visible: ShowWindow(window, value.Flag() ? SW_SHOWNA : SW_HIDE); break;
    case Prop::Disabled: EnableWindow(window, !value.Flag()); break;
    case Prop::Text: {
      const std::u16string text = LocalToWide(value.Text());
      SetWindowTextW(window, reinterpret_cast<LPCWSTR>(text.c_str()));
      break;
    }
    default: break;
  }
}

void SetProp(const Control& control, Prop property, const Value& value) { SetProp(control, property, 0, value); }

}  // namespace kestara
