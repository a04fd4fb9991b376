// Tray icon details shared with the tests.
#pragma once

#include <string>

namespace kestara {

// Removes the tray icon of a window, if it has one (window destroyed).
void RemoveTrayIcon(const std::string& form);

// Whether the window shows a tray icon now.
bool HasTrayIcon(const std::string& form);

}  // namespace kestara
