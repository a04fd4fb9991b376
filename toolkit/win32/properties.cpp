// Properties of windows and controls by name, over the native windows;
// which kind has which property, and how values are taken, is
// toolkit/property_rules.h.
#include <algorithm>
#include <cstdint>
#include <string>

#include "toolkit/property_rules.h"
#include "toolkit/toolkit.h"
#include "toolkit/win32/accessible_names.h"
#include "toolkit/win32/control_windows.h"
#include "toolkit/win32/form_registry.h"
#include "toolkit/win32/screen_scale.h"
#include "toolkit/win32/wide_text.h"
#include "toolkit/win32/window_properties.h"
#include "translate/code_page.h"

namespace kestara {
namespace {

using win32::ControlRecord;
using win32::FormRecord;

// A control in its form's client area.
RECT Frame(HWND window) {
  // GetWindowRect gives screen coordinates. Mapping the rectangle's two corners into the parent's
  // client coordinates gives the control's place in its form.
  RECT r{};
  GetWindowRect(window, &r);
  MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

int Selection(const ControlRecord& combo) {
  // CB_GETCURSEL gives -1 when nothing is selected, and any index outside the kept items also
  // reads as -1.
  const LRESULT index = SendMessageW(combo.window, CB_GETCURSEL, 0, 0);
  return index >= 0 && static_cast<size_t>(index) < combo.items.size() ? static_cast<int>(index) : -1;
}

std::string TextOf(const ControlRecord& control) {
  switch (control.kind) {
    // A label's text is kept in its record, not in the window.
    case Kind::Label: return control.text;
    case Kind::ComboBox: {
      const int selected = Selection(control);
      return selected >= 0 ? control.items[static_cast<size_t>(selected)] : std::string();
    }
    case Kind::EditBox:
    case Kind::Button:
    case Kind::HyperlinkBox: return win32::WindowCaption(control.window);
    default: return std::string();  // the window text is the name for screen readers
  }
}

// The text selects the combo box's item that is exactly that text, if there is one.
void SetText(const FormRecord& form, ControlRecord& control, const std::string& text) {
  switch (control.kind) {
    case Kind::Label:
      control.text = text;
      InvalidateRect(control.window, nullptr, FALSE);
      win32::NameControl(form, control);
      win32::AnnounceIfShown(form, control);
      break;
    case Kind::ComboBox:
      // With no matching item the selection stays. With several, each is selected in turn and the
      // last one stays: items a, b, a and text a select index 2.
      for (size_t i = 0; i < control.items.size(); ++i)
        if (control.items[i] == text) SendMessageW(control.window, CB_SETCURSEL, i, 0);
      break;
    case Kind::EditBox:
    case Kind::Button:
    case Kind::HyperlinkBox: {
      const std::u16string wide = LocalToWide(text);
      SetWindowTextW(control.window, reinterpret_cast<LPCWSTR>(wide.c_str()));
      if (!text.empty()) win32::AnnounceIfShown(form, control);  // a translation arriving
      break;
    }
    default: break;
  }
}

Value FontProp(const ControlRecord& control, int member) {
  // The member picks the font's size or its face; any other member reads as an empty value.
  if (member == kFontSize) return control.font.Points();
  if (member == kFontName) return Value(control.font.Face());
  return Value();
}

void SetFontProp(ControlRecord& control, int member, const Value& value) {
  // Any other member returns before the window is touched. Otherwise the new font is handed to the
  // window, which redraws.
  if (member == kFontSize) {
    control.font = control.font.WithPoints(IntOf(value));
  } else if (member == kFontName) {
    control.font = control.font.WithFace(value.Text());
  } else {
    return;
  }
  SendMessageW(control.window, WM_SETFONT, reinterpret_cast<WPARAM>(control.font.handle()), TRUE);
  InvalidateRect(control.window, nullptr, TRUE);
}

// A control that loses the focus by going away hands it to its window,
// so that the keyboard keeps working.
void GiveUpFocus(HWND window) {
  if (GetFocus() == window) SetFocus(GetParent(window));
}

// Controls with no window keep these properties only in their record.
Value NonVisualProp(const ControlRecord& control, Prop property) {
  switch (property) {
    case Prop::TimerPeriod: return control.period;
    case Prop::DialogType: return control.dialogType;
    case Prop::FileName: return Value(control.fileName);
    case Prop::LinkTarget: return Value(control.linkTarget);
    default: return Value();
  }
}

Value ControlProp(const ControlRecord& control, Prop property, int member) {
  // A property that this kind of control lacks reads as an empty value.
  if (!ControlHas(control.kind, property)) return Value();
  HWND window = control.window;
  if (!window) return NonVisualProp(control, property);
  const RECT r = Frame(window);
  switch (property) {
    // Positions and sizes read in layout pixels: at 144 DPI a left of 150 screen pixels reads as
    // 100.
    case Prop::Left: return win32::FromScreen(r.left);
    case Prop::Top: return win32::FromScreen(r.top);
    case Prop::Width: return win32::FromScreen(r.right - r.left);
    case Prop::Height: return win32::FromScreen(r.bottom - r.top);
    // This reads the control's own style bit, so a control in a hidden form still reads as
    // visible.
    case Prop::Visible: return (GetWindowLongPtrW(window, GWL_STYLE) & WS_VISIBLE) != 0;
    case Prop::Disabled: return IsWindowEnabled(window) == FALSE;
    case Prop::Text: return Value(TextOf(control));
    case Prop::Font: return FontProp(control, member);
    case Prop::TextColor: return Value(static_cast<std::int64_t>(control.textColour));
    case Prop::BackgroundPicture: return Value(control.pictureBytes);
    case Prop::CurrentSelection: return Selection(control);
    case Prop::HorizontalAlignment: return control.alignment;
    case Prop::WordWrap: return control.wordWrap;
    default: return NonVisualProp(control, property);
  }
}

// Writing the period a timer runs with already does not restart its count.
void SetPeriod(const FormRecord& form, ControlRecord& timer, const Value& value) {
  // SetTimer on an id already in use replaces that timer and starts its count again, hence the
  // early return. A period of 0 stops the timer.
  const int period = PeriodOf(value);
  if (period == timer.period) return;
  timer.period = period;
  if (period == 0) {
    KillTimer(form.window, timer.timerId);
  } else {
    SetTimer(form.window, timer.timerId, static_cast<UINT>(period), nullptr);
  }
}

void SetNonVisualProp(const FormRecord& form, ControlRecord& control, Prop property, const Value& value) {
  switch (property) {
    case Prop::TimerPeriod: SetPeriod(form, control, value); break;
    case Prop::DialogType: control.dialogType = DialogTypeOf(value); break;
    case Prop::FileName: control.fileName = value.Text(); break;
    case Prop::LinkTarget: control.linkTarget = value.Text(); break;
    default: break;
  }
}

void Place(const ControlRecord& control, int left, int top, int width, int height) {
  // Negative sizes become 0. A combo box's window also holds its drop-down list, so it is made
  // taller by the scaled list height, and its closed box is then given the asked height.
  height = std::max(height, 0);
  const bool combo = control.kind == Kind::ComboBox;
  SetWindowPos(control.window, nullptr, left, top, std::max(width, 0),
               combo ? height + win32::ToScreen(win32::kComboListHeight) : height,
               SWP_NOZORDER | SWP_NOACTIVATE);
  if (combo) win32::FitComboBoxHeight(control.window, height);
}

void SetControlProp(const FormRecord& form, ControlRecord& control, Prop property, int member, const Value& value) {
  // Writing a property that the kind lacks does nothing.
  if (!ControlHas(control.kind, property)) return;
  HWND window = control.window;
  if (!window) {
    SetNonVisualProp(form, control, property, value);
    return;
  }
  // The other three of left, top, width and height stay in screen pixels as they are, so writing
  // one does not round the rest through layout pixels.
  const RECT r = Frame(window);
  const int width = r.right - r.left;
  const int height = r.bottom - r.top;
  switch (property) {
    case Prop::Left: Place(control, win32::ToScreen(IntOf(value)), r.top, width, height); break;
    case Prop::Top: Place(control, r.left, win32::ToScreen(IntOf(value)), width, height); break;
    case Prop::Width: Place(control, r.left, r.top, win32::ToScreen(SizeOf(value)), height); break;
    case Prop::Height: Place(control, r.left, r.top, width, win32::ToScreen(SizeOf(value))); break;
    case Prop::Visible:
      // The focus leaves before hiding, even when the control is already hidden. A write that
      // matches the current state neither shows nor announces.
      if (!value.Flag()) GiveUpFocus(window);
      if (value.Flag() == ((GetWindowLongPtrW(window, GWL_STYLE) & WS_VISIBLE) != 0)) break;
      // SW_SHOWNA shows the control without activating it.
      ShowWindow(window, value.Flag() ? SW_SHOWNA : SW_HIDE);
      win32::AnnounceIfShown(form, control);
      break;
    case Prop::Disabled:
      // The focus leaves a control before it is disabled.
      if (value.Flag()) GiveUpFocus(window);
      EnableWindow(window, !value.Flag());
      break;
    case Prop::Text: SetText(form, control, value.Text()); break;
    case Prop::Font: SetFontProp(control, member, value); break;
    case Prop::TextColor:
      control.textColour = static_cast<std::uint32_t>(value.Number());
      InvalidateRect(window, nullptr, TRUE);
      break;
    case Prop::BackgroundPicture:
      // The bytes are kept so that the property reads back as written; bytes that hold no picture
      // leave an empty picture.
      control.pictureBytes = value.Text();
      control.picture = win32::Picture::FromBytes(control.pictureBytes);
      InvalidateRect(window, nullptr, FALSE);
      break;
    case Prop::CurrentSelection:
      // When SelectionOf gives no index, the selection stays as it is.
      if (const auto index = SelectionOf(value, control.items.size()))
        SendMessageW(window, CB_SETCURSEL, static_cast<WPARAM>(*index), 0);
      break;
    case Prop::HorizontalAlignment:
      if (const auto alignment = AlignmentOf(value)) {
        control.alignment = *alignment;
        InvalidateRect(window, nullptr, FALSE);
      }
      break;
    case Prop::WordWrap:
      control.wordWrap = value.Flag();
      InvalidateRect(window, nullptr, FALSE);
      break;
    default: SetNonVisualProp(form, control, property, value); break;
  }
}

}  // namespace

// An empty control name stands for the form itself. An unknown form or control reads as an empty
// value.
Value GetProp(const Control& control, Prop property, int member) {
  FormRecord* form = win32::FindForm(control.form);
  if (!form) return Value();
  if (control.name.empty()) return win32::GetWindowProp(*form, property);
  const ControlRecord* record = form->FindControl(control.name);
  return record ? ControlProp(*record, property, member) : Value();
}

void SetProp(const Control& control, Prop property, int member, const Value& value) {
  FormRecord* form = win32::FindForm(control.form);
  // An unknown form or control makes the write do nothing, and an empty name writes to the form
  // itself.
  if (!form) return;
  if (control.name.empty()) {
    win32::SetWindowProp(*form, property, value);
    return;
  }
  if (ControlRecord* record = form->FindControl(control.name)) SetControlProp(*form, *record, property, member, value);
}

// Member 0 is used for properties that have no members.
void SetProp(const Control& control, Prop property, const Value& value) { SetProp(control, property, 0, value); }

}  // namespace kestara
