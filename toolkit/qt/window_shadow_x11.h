// No shadow or glow of the window manager around the skinned windows.
#pragma once

#include <QWidget>

namespace kestara {

// Tells the window manager that the window draws its own frame and shadow
// (_GTK_FRAME_EXTENTS, all zero): mutter then draws none around it, and its
// rounded-off corners show what lies behind. Does nothing off X11 or
// before the window has its native window.
void DeclineWindowManagerShadow(QWidget* window);

}  // namespace kestara
