// The native child windows of the controls: labels, picture boxes and
// picture buttons of the toolkit's own classes, and the system's buttons,
// edit boxes, combo boxes and (static) hyperlink boxes.
#pragma once

#include "toolkit/win32/windows_api.h"

#include "toolkit/form_def.h"

namespace kestara::win32 {

// The control's window in the form's window, with the id its notifications
// carry and the font it shows its text in; null for timers and file dialogs.
HWND CreateControlWindow(const ControlDef& def, HWND parent, UINT_PTR id, HFONT font);

// A combo box's window is as high as its list dropped down; the closed box
// is made the given height.
constexpr int kComboListHeight = 160;
void FitComboBoxHeight(HWND combo, int height);

}  // namespace kestara::win32
