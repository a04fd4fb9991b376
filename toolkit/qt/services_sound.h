// The sound playing, as the end of the program sees it.
#pragma once

namespace kestara {

// Stops the sound playing, if any, and lets go of its audio sink: the
// sink's threads must not outlive the toolkit.
void StopPlaying();

}  // namespace kestara
