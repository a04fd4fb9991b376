// Start-up work that waits on files or other processes, begun early on
// threads of its own so that it overlaps the building of the first window.
#pragma once

namespace kestara {

// Before the application exists: fontconfig reads its configuration, which
// the first text laid out needs.
void BeginFontConfigLoad();

// Once the application exists, on X11: the connection to the session bus,
// which Qt's screen-reader bridge opens when the first window is built.
void BeginSessionBusConnect();

// Before the first text is laid out, and at the end: both are done.
void AwaitStartUpOverlap();

}  // namespace kestara
