// TEMPORARY: do-nothing stand-ins for the operations of toolkit.h the Win32
// toolkit does not have yet, so that the program links meanwhile. Each one
// goes when its real definition arrives, and the file with the last one.
#include <cstdlib>

#include "toolkit/toolkit.h"

namespace kestara {

// Controls.
void RefreshWindow(const Control&) {}
void FocusControl(const Control&) {}

// Screen.
int ScreenWidth() { return 0; }
int ScreenHeight() { return 0; }
Bytes SnapshotArea(Handle) { return {}; }

// Services.
void PlaySoundBytes(const Bytes&) {}
void SetTrayIcon(const std::string&, const Bytes&, const std::string&) {}
bool OpenLink(const Control&) { return false; }
bool RunFileDialog(const Control&) { return false; }
bool FileExists(const std::string&) { return false; }
std::optional<std::string> TryReadTextFile(const std::string&) { return std::nullopt; }
bool WriteBytesFile(const std::string&, const Bytes&) { return false; }
std::string GetClipboardText() { return {}; }
void SetClipboardText(const std::string&) {}
// It must not return; it ends the process without a word.
void ReportFatalError(int code) { std::_Exit(code); }

}  // namespace kestara
