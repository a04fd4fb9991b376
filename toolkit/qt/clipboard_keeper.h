// Text the program copied, served after it ends by the clipboard keeper, a
// small program of its own installed beside it (clipboard_keeper/).
#pragma once

namespace kestara {

// When the program still owns the clipboard, starts the keeper with its
// text and waits, bounded, until the keeper owns the clipboard. Does nothing
// off X11 or where the keeper is not beside the program.
void LeaveClipboardToKeeper();

}  // namespace kestara
