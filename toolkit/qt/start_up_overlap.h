// Start-up work that waits on files, begun early on a thread of its own so
// that it overlaps the start of the application.
#pragma once

namespace kestara {

// Before the application exists: fontconfig reads its configuration, which
// the first text laid out needs.
void BeginFontConfigLoad();

// Before the first text is laid out, and at the end: the load is done.
void AwaitStartUpOverlap();

}  // namespace kestara
