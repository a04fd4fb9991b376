/*
 * Gives screen readers names made of words. Spoken drops whitespace between two Chinese characters
 * and turns any other run into one space. Forms, labels and picture controls carry their name as
 * window text. Push and picture buttons answer WM_GETOBJECT through AnswerReaderQuery with the
 * facts ButtonFacts fills in. Renaming a form's title label renames the form as well.
 */
#include "toolkit/win32/accessible_names.h"

#include <oleacc.h>

#include <cwctype>
#include <string>

#include "toolkit/win32/form_registry.h"
#include "toolkit/win32/reader_object.h"
#include "toolkit/win32/wide_text.h"
#include "translate/code_page.h"

namespace kestara::win32 {
namespace {

// Counts every code unit from U+2E80 upward as Chinese.
bool IsChinese(char16_t c) { return c >= 0x2E80; }

// Labels carry line breaks and padding for the eye, and spaces between
// Chinese characters ("保 存"); a reader wants words ("保存").
std::u16string Spoken(const std::string& localText) {
  std::u16string spoken;
  bool gap = false;
  for (char16_t c : LocalToWide(localText)) {
    if (std::iswspace(static_cast<wint_t>(c)) || c == u'\u3000') {
      // Whitespace before the first character sets no gap, and whitespace at the end adds nothing,
      // since the space is only written ahead of a following character.
      gap = !spoken.empty();
      continue;
    }
    // Example: "保 存" gives "保存", and "OK  保" gives "OK 保".
    if (gap && !(IsChinese(spoken.back()) && IsChinese(c))) spoken += u' ';
    gap = false;
    spoken += c;
  }
  return spoken;
}

void SetText(HWND window, const std::u16string& text) {
  if (window) SetWindowTextW(window, reinterpret_cast<LPCWSTR>(text.c_str()));
}

// Push buttons are named by words too; a picture button is a push button,
// offered as unavailable when pressing it does nothing.
bool ButtonFacts(HWND window, ReaderFacts* facts) {
  const FormRecord* form = FindFormOfWindow(GetParent(window));
  const ControlRecord* control = FindControlOfWindow(window, Kind::Button);
  if (!control) control = FindControlOfWindow(window, Kind::PictureButton);
  if (!form || !control) return false;
  const ControlDef& def = form->DefOf(*control);
  if (control->kind == Kind::Button) {
    // A plain button takes its accessible name, or else its caption as words; its role and
    // availability stay as Windows reports them.
    facts->name = def.accessibleName.empty() ? Spoken(WindowCaption(window)) : LocalToWide(def.accessibleName);
    return true;
  }
  facts->role = ROLE_SYSTEM_PUSHBUTTON;
  facts->unavailable = control->onClick == nullptr;
  return true;
}

}  // namespace

LRESULT AnswerButtonReaderQuery(HWND window, WPARAM wParam, LPARAM lParam) {
  return AnswerReaderQuery(window, wParam, lParam, ButtonFacts);
}

void NameWindow(const FormRecord& form) {
  std::u16string name;
  // When several labels match, the last one wins; an empty titleControl matches none.
  for (const ControlRecord& control : form.controls)
    if (control.kind == Kind::Label && !form.def.titleControl.empty() && control.name == form.def.titleControl)
      name = Spoken(control.text);
  if (name.empty()) name = LocalToWide(form.def.accessibleName);
  if (name.empty()) name = LocalToWide(form.caption);
  SetText(form.window, name);
}

void NameControl(const FormRecord& form, const ControlRecord& control) {
  const ControlDef& def = form.DefOf(control);
  switch (control.kind) {
    case Kind::Label:
      SetText(control.window, def.accessibleName.empty() ? Spoken(control.text) : LocalToWide(def.accessibleName));
      break;
    case Kind::PictureBox:
    case Kind::PictureButton: SetText(control.window, LocalToWide(def.accessibleName)); break;
    default: break;
  }
  // Keeps the form's name in step with the text of its title label.
  if (control.kind == Kind::Label && control.name == form.def.titleControl) NameWindow(form);
}

void AnnounceIfShown(const FormRecord& form, const ControlRecord& control) {
  if (form.DefOf(control).announced && IsWindowVisible(control.window))
    NotifyWinEvent(EVENT_SYSTEM_ALERT, control.window, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace kestara::win32
