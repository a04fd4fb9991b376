/*
 * While a modal form is loaded, disables the program's other form windows and records each one in
 * that modal form's blocked list. The same windows are enabled again when the modal form goes.
 */
#include "toolkit/win32/modal_windows.h"

#include "toolkit/win32/form_registry.h"

namespace kestara::win32 {
namespace {

void Block(FormRecord& modal, HWND window) {
  // Windows already disabled are not recorded, so releasing never enables what something else
  // disabled.
  if (window == modal.window || !IsWindowEnabled(window)) return;
  EnableWindow(window, FALSE);
  modal.blocked.push_back(window);
}

BOOL CALLBACK BlockThreadWindow(HWND window, LPARAM modal) {
  if (FindFormOfWindow(window)) Block(*reinterpret_cast<FormRecord*>(modal), window);
  return TRUE;
}

}  // namespace

void BlockForModal(FormRecord& loaded, bool modal) {
  if (modal) {
    EnumThreadWindows(GetCurrentThreadId(), BlockThreadWindow, reinterpret_cast<LPARAM>(&loaded));
    loaded.modal = true;
  } else if (FormRecord* holder = FindModalForm()) {
    Block(*holder, loaded.window);
  }
}

void ReleaseBlocked(const FormRecord& gone) {
  for (HWND window : gone.blocked)
    if (FindFormOfWindow(window)) EnableWindow(window, TRUE);
}

}  // namespace kestara::win32
