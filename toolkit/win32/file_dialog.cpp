// The open and save dialogs of the file-dialog controls (the common
// dialogs, modal to the control's window).
#include "toolkit/win32/windows_api.h"
#include <commdlg.h>

#include "toolkit/handler_calls.h"
#include "toolkit/toolkit.h"
#include "toolkit/win32/chosen_paths.h"
#include "toolkit/win32/file_filter.h"
#include "toolkit/win32/form_registry.h"
#include "toolkit/win32/wide_text.h"

namespace kestara {
namespace {

// The longest path the W functions take, with its terminating zero.
constexpr std::size_t kPathBuffer = 32768;

// The working directory stays where it is: the program's other files are
// named relative to it. No extension is added to the name typed.
DWORD DialogFlags(int flags) {
  DWORD native = OFN_EXPLORER | OFN_NOCHANGEDIR;
  if (flags & kFileMustExist) native |= OFN_FILEMUSTEXIST;
  if (flags & kOverwritePrompt) native |= OFN_OVERWRITEPROMPT;
  if (flags & kPathMustExist) native |= OFN_PATHMUSTEXIST;
  if (flags & kHideReadOnly) native |= OFN_HIDEREADONLY;
  return native;
}

win32::ControlRecord* DialogRecord(const Control& dialog, win32::FormRecord** form) {
  *form = win32::FindForm(dialog.form);
  win32::ControlRecord* record = *form ? (*form)->FindControl(dialog.name) : nullptr;
  return record && record->kind == Kind::FileDialog ? record : nullptr;
}

}  // namespace

bool RunFileDialog(const Control& dialog) {
  win32::FormRecord* form = nullptr;
  const win32::ControlRecord* record = DialogRecord(dialog, &form);
  if (!record) return false;
  const ControlDef& def = form->DefOf(*record);
  const std::wstring title = win32::WideFromLocal(def.dialogTitle);
  const std::wstring filter = win32::DialogFilter(def.dialogFilter);
  std::wstring path = win32::FileSystemPath(record->fileName);
  if (path.size() >= kPathBuffer) path.clear();
  path.resize(kPathBuffer, L'\0');

  OPENFILENAMEW box{};
  box.lStructSize = sizeof box;
  box.hwndOwner = form->window;
  box.lpstrFilter = filter.empty() ? nullptr : filter.c_str();
  box.nFilterIndex = 1;
  box.lpstrFile = path.data();
  box.nMaxFile = static_cast<DWORD>(path.size());
  box.lpstrTitle = title.empty() ? nullptr : title.c_str();
  box.Flags = DialogFlags(def.dialogFlags);
  const bool save = record->dialogType == 1;

  BOOL chosen = FALSE;
  {
    HandlerScope scope;  // handlers run inside; no window is destroyed under us
    chosen = save ? GetSaveFileNameW(&box) : GetOpenFileNameW(&box);
  }
  if (!chosen) return false;

  // The dialog ran a message loop: the control may be gone by now.
  if (win32::ControlRecord* after = DialogRecord(dialog, &form)) {
    const std::wstring chosenPath(path.c_str());
    after->fileName = win32::LocalFromWide(chosenPath);
    win32::RememberChosenPath(after->fileName, chosenPath);
  }
  return true;
}

}  // namespace kestara
