// Modal windows: while one is loaded, every other window of the program is
// disabled, also those loaded after it; they come back when it goes.
#pragma once

namespace kestara::win32 {

struct FormRecord;

// For a window just created: a modal one disables the others, any other
// one is disabled while a modal window is loaded.
void BlockForModal(FormRecord& loaded, bool modal);

// Enables again what a window that goes had disabled.
void ReleaseBlocked(const FormRecord& gone);

}  // namespace kestara::win32
