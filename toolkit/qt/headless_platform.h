// Whether Qt runs on a platform without a real screen.
#pragma once

namespace kestara {

// The offscreen and minimal platforms: no stacking order, no screen to
// grab, nothing the user sees.
bool IsHeadlessPlatform();

}  // namespace kestara
