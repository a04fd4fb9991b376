// The sound playing, as the end of the program sees it.
#pragma once

namespace kestara::win32 {

// Stops the sound playing, if any, and lets go of its samples.
void StopPlaying();

}  // namespace kestara::win32
