/*
 * Maps each control definition to a window class and styles, then creates the child window at
 * screen-scaled coordinates. It finishes the window by kind: the font for every window, the items
 * and closed height for combo boxes, and a subclass on push buttons for reader queries. The
 * toolkit's own classes are registered through their Register functions when first needed.
 */
#include "toolkit/win32/control_windows.h"

#include <commctrl.h>

#include <string>

#include "toolkit/win32/accessible_names.h"
#include "toolkit/win32/label_window.h"
#include "toolkit/win32/picture_box.h"
#include "toolkit/win32/picture_button.h"
#include "toolkit/win32/screen_scale.h"
#include "translate/code_page.h"

namespace kestara::win32 {
namespace {

struct NativeKind {
  const wchar_t* windowClass;
  DWORD style;
  DWORD exStyle;
};

// False means no window is made: for timers and file dialogs, and when one of the toolkit's
// classes fails to register.
bool NativeKindOf(const ControlDef& def, NativeKind* kind) {
  switch (def.kind) {
    case Kind::Button:
      *kind = {L"BUTTON", static_cast<DWORD>(def.defaultButton ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON), 0};
      return true;
    case Kind::Label: *kind = {kLabelClass, 0, 0}; return RegisterLabelClass();
    case Kind::ComboBox: *kind = {L"COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL, 0}; return true;
    case Kind::EditBox:
      // Lines wrap at the box's width; no scroll bars.
      *kind = {L"EDIT", ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN,
               static_cast<DWORD>(def.border ? WS_EX_CLIENTEDGE : 0)};
      return true;
    case Kind::PictureBox: *kind = {kPictureBoxClass, 0, 0}; return RegisterPictureBoxClass();
    case Kind::PictureButton: *kind = {kPictureButtonClass, 0, 0}; return RegisterPictureButtonClass();
    case Kind::HyperlinkBox: *kind = {L"STATIC", SS_LEFT | SS_NOPREFIX, 0}; return true;
    case Kind::FileDialog:
    case Kind::Timer: return false;
  }
  return false;
}

// Push buttons answer screen readers with their names as words.
LRESULT CALLBACK PushButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  if (message == WM_GETOBJECT)
    if (const LRESULT answer = AnswerButtonReaderQuery(window, wParam, lParam)) return answer;
  // The subclass is removed at the window's last message, and the message still goes on to the
  // default procedure.
  if (message == WM_NCDESTROY) RemoveWindowSubclass(window, PushButtonProc, 0);
  return DefSubclassProc(window, message, wParam, lParam);
}

void FillComboBox(HWND combo, const ControlDef& def) {
  for (const std::string& item : def.items) {
    const std::u16string text = LocalToWide(item);
    SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
  const int count = static_cast<int>(def.items.size());
  // A selection out of range, such as 5 with three items, shows no item (-1).
  SendMessageW(combo, CB_SETCURSEL, def.selection >= 0 && def.selection < count ? def.selection : -1, 0);
  FitComboBoxHeight(combo, ToScreen(def.height));
}

}  // namespace

void FitComboBoxHeight(HWND combo, int height) {
  // The field's height follows its item height; the edges around it vary
  // with the system, so they are measured. The system may keep a minimum.
  for (int attempt = 0; attempt < 2; ++attempt) {
    RECT frame{};
    GetWindowRect(combo, &frame);
    // Example: wanted 24, window 28 high, field 18: off is -4, so 14 is set. The second pass
    // corrects whatever the system's own edges or minimum left over.
    const LRESULT off = height - (frame.bottom - frame.top);
    const LRESULT field = SendMessageW(combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0);
    // Also stops before the field would fall below one pixel; the cap of two passes ends the loop
    // when the system holds to a larger minimum.
    if (off == 0 || field + off < 1) break;
    SendMessageW(combo, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), field + off);
  }
}

HWND CreateControlWindow(const ControlDef& def, HWND parent, UINT_PTR id, HFONT font) {
  NativeKind kind{};
  if (!NativeKindOf(def, &kind)) return nullptr;
  // Siblings clip each other, so that a lower control never paints over
  // a higher one.
  DWORD style = WS_CHILD | WS_CLIPSIBLINGS | kind.style;
  if (def.visible) style |= WS_VISIBLE;
  if (def.tabStop) style |= WS_TABSTOP;
  const std::u16string text = LocalToWide(def.text);
  // A combo box's window is kComboListHeight higher than the closed box to make room for its list;
  // FillComboBox then fits the closed part.
  HWND window =
      CreateWindowExW(kind.exStyle, kind.windowClass, reinterpret_cast<LPCWSTR>(text.c_str()), style, ToScreen(def.left),
                      ToScreen(def.top), ToScreen(def.width),
                      ToScreen(def.kind == Kind::ComboBox ? def.height + kComboListHeight : def.height), parent,
                      reinterpret_cast<HMENU>(id), GetModuleHandleW(nullptr), nullptr);
  if (!window) return nullptr;
  SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  if (def.kind == Kind::ComboBox) FillComboBox(window, def);
  if (def.kind == Kind::Button) SetWindowSubclass(window, PushButtonProc, 0, 0);
  return window;
}

}  // namespace kestara::win32
