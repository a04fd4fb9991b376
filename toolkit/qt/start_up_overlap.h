// Start-up work that waits on files or on other processes, begun early on
// threads of its own so that it overlaps the start of the application.
#pragma once

namespace kestara {

// Before the application exists: fontconfig reads its configuration, which
// the first text laid out needs.
void BeginFontConfigLoad();

// Once the application exists: the connection to the session bus.
void BeginSessionBusConnection();

// Before Qt's fonts are first used, and at the end: the load is done.
void AwaitStartUpOverlap();

// At the end: the connection attempt is over.
void AwaitSessionBusConnection();

}  // namespace kestara
