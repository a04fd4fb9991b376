// Names for screen readers. MSAA names a window by its window text, so the
// windows of controls that show no text of their own (and the forms, whose
// caption is not drawn) carry their names there.
#pragma once

#include "toolkit/win32/windows_api.h"

namespace kestara::win32 {

struct ControlRecord;
struct FormRecord;

// A form: the text of its title label, else its accessible name, else its caption.
void NameWindow(const FormRecord& form);

// Labels by their accessible name or else their text; picture boxes and
// picture buttons by their accessible name. Other kinds show their names.
void NameControl(const FormRecord& form, const ControlRecord& control);

// WM_GETOBJECT for push buttons and picture buttons: Windows' own object,
// named by words ("保存" for "保 存"), and for a picture button the role of a
// push button, unavailable when it has nothing to do. 0: not answered.
LRESULT AnswerButtonReaderQuery(HWND window, WPARAM wParam, LPARAM lParam);

// An announced control (the busy notice, the result box) that shows, or
// changes its text while it shows, raises an alert, which readers speak at
// once.
void AnnounceIfShown(const FormRecord& form, const ControlRecord& control);

}  // namespace kestara::win32
