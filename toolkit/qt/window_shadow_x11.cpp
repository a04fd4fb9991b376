/*
 * Sets the _GTK_FRAME_EXTENTS property of a window's native X11 window to four zero extents and
 * flushes it out. Nothing happens off X11, before the native window exists, or when the atom
 * cannot be interned. As with opacity, the atom is looked up once and cached.
 */
#include "toolkit/qt/window_shadow_x11.h"

#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "toolkit/qt/connection_x11.h"

namespace kestara {
namespace {

// XCB replies are allocated with malloc, so the unique_ptr releases them with free on every path.
struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};

xcb_atom_t FrameExtentsAtom(xcb_connection_t* connection) {
  static xcb_atom_t atom = XCB_ATOM_NONE;
  if (atom == XCB_ATOM_NONE) {
    const char name[] = "_GTK_FRAME_EXTENTS";
    const std::unique_ptr<xcb_intern_atom_reply_t, FreeDeleter> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    // With no reply, the atom stays none and the next call tries again.
    if (reply) atom = reply->atom;
  }
  return atom;
}

}  // namespace

void DeclineWindowManagerShadow(QWidget* window) {
  const WId id = window->internalWinId();
  xcb_connection_t* connection = X11Connection();
  if (id == 0 || connection == nullptr) return;
  const xcb_atom_t atom = FrameExtentsAtom(connection);
  if (atom == XCB_ATOM_NONE) return;
  // The four 32-bit cardinals, in this order, are value-initialised to zero.
  const std::array<std::uint32_t, 4> none{};  // left, right, top, bottom
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(id), atom, XCB_ATOM_CARDINAL, 32,
                      static_cast<std::uint32_t>(none.size()), none.data());
  xcb_flush(connection);
}

}  // namespace kestara
