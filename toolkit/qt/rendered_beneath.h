// What a window draws beneath one of its controls, rendered by the window
// itself rather than read from the screen.
#pragma once

#include <QPixmap>
#include <QWidget>

namespace kestara {

// A picture of the control's rectangle showing its window's background and
// the controls stacked below it, at the window's device pixel ratio; the
// control itself and whatever lies above it are left out. Null for a
// window or an empty control.
QPixmap RenderedBeneath(QWidget& control);

}  // namespace kestara
