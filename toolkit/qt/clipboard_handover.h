// The clipboard after the program: text the program put there stays.
#pragma once

namespace kestara {

// When the program owns the clipboard and the desktop runs a clipboard
// manager, asks the manager to take a copy and answers its requests until
// it has, within a bounded wait. Does nothing elsewhere.
void HandClipboardOver();

}  // namespace kestara
