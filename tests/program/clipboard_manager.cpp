// A minimal X11 clipboard manager for the tests: it owns CLIPBOARD_MANAGER,
// answers SAVE_TARGETS by fetching the clipboard's UTF-8 text, then owns
// CLIPBOARD itself and serves that text until it is stopped or its time
// (first argument, seconds; 60 by default) is up. Prints "ready" once it
// manages the clipboard.
#include <poll.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// xcb replies and events are allocated with malloc and must be released with free. Owned does that
// when it goes out of scope, including on every continue in the event loop.
struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Owned = std::unique_ptr<T, FreeDeleter>;

// These are set once in main, before Atom or Notify is first called.
xcb_connection_t* g_x = nullptr;
xcb_window_t g_window = 0;

// Interns the name with only_if_exists = 0, so the atom is created if it does not exist yet. A
// failed reply yields XCB_ATOM_NONE.
xcb_atom_t Atom(const char* name) {
  Owned<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(g_x, xcb_intern_atom(g_x, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// Echoes the request's time, requestor, selection and target back to the requestor. Passing
// XCB_ATOM_NONE as the property tells the requestor the conversion was refused.
void Notify(const xcb_selection_request_event_t& request, xcb_atom_t property) {
  xcb_selection_notify_event_t notify{};
  notify.response_type = XCB_SELECTION_NOTIFY;
  notify.time = request.time;
  notify.requestor = request.requestor;
  notify.selection = request.selection;
  notify.target = request.target;
  notify.property = property;
  xcb_send_event(g_x, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&notify));
}

}  // namespace

int main(int argc, char** argv) {
  // A non-numeric argument reads as 0, so the loop below never runs.
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 60;
  g_x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(g_x)) return 2;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(g_x)).data;
  g_window = xcb_generate_id(g_x);
  const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
  // A 1 by 1 input-only window that is never mapped; it exists so the program can own selections
  // and receive converted properties.
  xcb_create_window(g_x, XCB_COPY_FROM_PARENT, g_window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                    XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
  const xcb_atom_t manager = Atom("CLIPBOARD_MANAGER");
  const xcb_atom_t clipboard = Atom("CLIPBOARD");
  const xcb_atom_t saveTargets = Atom("SAVE_TARGETS");
  const xcb_atom_t targets = Atom("TARGETS");
  const xcb_atom_t utf8 = Atom("UTF8_STRING");
  const xcb_atom_t fetched = Atom("TEST_MANAGER_FETCHED");
  // The ownership request is flushed before "ready" is printed, so a test that waits for "ready"
  // knows the request has been sent.
  xcb_set_selection_owner(g_x, g_window, manager, XCB_CURRENT_TIME);
  xcb_flush(g_x);
  std::printf("ready\n");
  std::fflush(stdout);

  std::string text;
  std::vector<xcb_selection_request_event_t> saving;  // answered once the text is in
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  // The 100 ms poll timeout means the deadline is checked at least that often, even when no events
  // arrive.
  while (std::chrono::steady_clock::now() < end) {
    pollfd fd{xcb_get_file_descriptor(g_x), POLLIN, 0};
    if (poll(&fd, 1, 100) < 0) break;
    while (Owned<xcb_generic_event_t> event{xcb_poll_for_event(g_x)}) {
      // The top bit marks events sent with SendEvent; masking it off lets those events be handled
      // too.
      const int type = event->response_type & 0x7f;
      if (type == XCB_SELECTION_REQUEST) {
        const auto& request = *reinterpret_cast<xcb_selection_request_event_t*>(event.get());
        // Queues the SAVE_TARGETS request, then asks for CLIPBOARD as UTF8_STRING into this
        // program's own property. The answer arrives later as a SelectionNotify.
        if (request.selection == manager && request.target == saveTargets) {
          saving.push_back(request);
          xcb_convert_selection(g_x, g_window, clipboard, utf8, fetched, request.time);
        } else if (request.selection == clipboard && request.target == targets) {
          const xcb_atom_t offered[] = {targets, utf8};
          xcb_change_property(g_x, XCB_PROP_MODE_REPLACE, request.requestor, request.property, XCB_ATOM_ATOM, 32, 2,
                              offered);
          Notify(request, request.property);
        } else if (request.selection == clipboard && request.target == utf8) {
          xcb_change_property(g_x, XCB_PROP_MODE_REPLACE, request.requestor, request.property, utf8, 8,
                              static_cast<uint32_t>(text.size()), text.data());
          Notify(request, request.property);
        } else {
          Notify(request, XCB_ATOM_NONE);
        }
      } else if (type == XCB_SELECTION_NOTIFY) {
        const auto& notify = *reinterpret_cast<xcb_selection_notify_event_t*>(event.get());
        // Skips notifications that do not answer this program's own CLIPBOARD conversion.
        if (notify.requestor != g_window || notify.selection != clipboard) continue;
        bool saved = false;
        if (notify.property != XCB_ATOM_NONE) {
          // delete = 1 removes the property once it has been read. The length is counted in 32-bit
          // units, so at most 4 MiB of text is read.
          Owned<xcb_get_property_reply_t> reply(xcb_get_property_reply(
              g_x, xcb_get_property(g_x, 1, g_window, fetched, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 20), nullptr));
          if (reply && reply->type == utf8) {
            text.assign(static_cast<const char*>(xcb_get_property_value(reply.get())),
                        static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
            // CLIPBOARD is taken only after a successful fetch, so the text can outlive the
            // application that used to own it.
            xcb_set_selection_owner(g_x, g_window, clipboard, XCB_CURRENT_TIME);
            saved = true;
            std::printf("saved %zu bytes\n", text.size());
            std::fflush(stdout);
          }
        }
        // Answers every queued SAVE_TARGETS request together, then clears the queue so no request
        // is answered twice.
        for (const xcb_selection_request_event_t& request : saving) {
          Notify(request, saved ? request.property : static_cast<xcb_atom_t>(XCB_ATOM_NONE));
        }
        saving.clear();
      }
    }
    // Requests and sent events are buffered by xcb; flushing after each batch delivers the
    // replies.
    xcb_flush(g_x);
    if (xcb_connection_has_error(g_x)) break;
  }
  xcb_disconnect(g_x);
  return 0;
}
