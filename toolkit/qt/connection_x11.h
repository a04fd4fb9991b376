// Qt's own connection to the X server.
#pragma once

#include <xcb/xcb.h>

namespace kestara {

// Null off X11 or before the application exists.
xcb_connection_t* X11Connection();

}  // namespace kestara
