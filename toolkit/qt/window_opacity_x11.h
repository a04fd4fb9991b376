// Whole-window opacity written straight to the X server.
#pragma once

#include <QWidget>

namespace kestara {

// Flushes the window's opacity to the X server, writing the
// _NET_WM_WINDOW_OPACITY property itself unless Qt just wrote it: Qt
// leaves out a value equal to the one it holds, so full opacity on a new
// window would never reach the property. Does nothing off X11 or before
// the window has its native window.
void FlushX11Opacity(QWidget* window, int alpha, bool qtWrote);

}  // namespace kestara
