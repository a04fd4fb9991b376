/*
 * Handles a WM_DROPFILES drop. The first file's path is copied out and the drop is released, and
 * only then is the form's drop handler called with that path in local text. The path is recorded
 * with its wide form just before the handler is called.
 */
#include "toolkit/win32/file_drops.h"

#include <shellapi.h>

#include <string>

#include "toolkit/handler_calls.h"
#include "toolkit/win32/chosen_paths.h"
#include "toolkit/win32/form_registry.h"
#include "toolkit/win32/wide_text.h"

namespace kestara::win32 {
namespace {

// The drop's memory, released whatever happens to the handler.
class DropHandle {
 public:
  explicit DropHandle(HDROP drop) : drop_(drop) {}
  // DragFinish runs on every path out of the scope, so the drop is released even when no file is
  // read.
  ~DropHandle() { DragFinish(drop_); }
  DropHandle(const DropHandle&) = delete;
  DropHandle& operator=(const DropHandle&) = delete;

  // The first file's path; empty when the drop holds none.
  std::wstring FirstFile() const {
    // Given a null buffer, DragQueryFileW returns the length in characters without the terminating
    // zero.
    const UINT length = DragQueryFileW(drop_, 0, nullptr, 0);
    if (length == 0) return std::wstring();
    std::wstring path(length + 1, L'\0');
    // The copied count excludes the zero, so the resize drops the spare character.
    path.resize(DragQueryFileW(drop_, 0, path.data(), length + 1));
    return path;
  }

 private:
  HDROP drop_;
};

}  // namespace

void TakeDroppedFiles(HWND window, HDROP drop) {
  std::wstring path;
  {
    // The inner scope ends the handle here, so the drop is released before the form is looked up
    // or any handler runs.
    const DropHandle files(drop);
    path = files.FirstFile();
  }
  const FormRecord* form = FindFormOfWindow(window);
  // An empty path, a window of no form, or a form without a drop handler ends here, with the drop
  // already released.
  if (path.empty() || !form || !form->def.onFileDropped) return;
  const FileDropHandler handler = form->def.onFileDropped;
  const std::string name = LocalFromWide(path);
  RememberChosenPath(name, path);
  CallHandler(handler, name);
}

}  // namespace kestara::win32
