// Tray icons, one per window at most, shown under the window's handle.
#pragma once

#include "toolkit/win32/windows_api.h"

#include <string>

namespace kestara::win32 {

// The id of every window's icon with the shell.
constexpr UINT kTrayIconId = 1;

// Removes the tray icon of a window, if it has one (window destroyed).
void RemoveTrayIcon(const std::string& form);

// Removes every tray icon (program end).
void RemoveTrayIcons();

}  // namespace kestara::win32
