/*
 * Writes a window's X11 opacity property straight over XCB when Qt did not, then flushes the
 * connection so that the value reaches the server now. The property's atom is interned on first
 * use and cached for the process. A failed lookup leaves the cache at none, so the next call asks
 * again.
 */
#include "toolkit/qt/window_opacity_x11.h"

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "toolkit/qt/connection_x11.h"

namespace kestara {
namespace {

// This is the 32-bit maximum of the property, meaning fully opaque.
constexpr std::uint64_t kFullOpacity = 0xFFFFFFFFu;

xcb_atom_t OpacityAtom(xcb_connection_t* connection) {
  static xcb_atom_t atom = XCB_ATOM_NONE;
  if (atom == XCB_ATOM_NONE) {
    const char name[] = "_NET_WM_WINDOW_OPACITY";
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    if (reply != nullptr) {
      atom = reply->atom;
      std::free(reply);
    }
  }
  return atom;
}

void WriteX11Opacity(xcb_connection_t* connection, WId id, int alpha) {
  const xcb_atom_t atom = OpacityAtom(connection);
  if (atom == XCB_ATOM_NONE) {
    return;
  }
  // Alpha 0–255 is scaled to the full 32-bit range in 64-bit arithmetic so the product cannot
  // overflow. 255 gives 0xFFFFFFFF, and 128 gives 128 × 16843009 = 2155905152.
  const auto value = static_cast<std::uint32_t>(static_cast<std::uint64_t>(alpha) * kFullOpacity / 255);
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(id), atom, XCB_ATOM_CARDINAL, 32, 1,
                      &value);
}

}  // namespace

void FlushX11Opacity(QWidget* window, int alpha, bool qtWrote) {
  const WId id = window->internalWinId();
  xcb_connection_t* connection = X11Connection();
  if (id == 0 || connection == nullptr) {
    return;  // not on X11, or the window is made later and takes the opacity then
  }
  if (!qtWrote) {
    WriteX11Opacity(connection, id, alpha);
  }
  // The connection is flushed even when Qt wrote the property, so the change is not left in the
  // buffer.
  xcb_flush(connection);
}

}  // namespace kestara
