/*
 * Holds the CLIPBOARD selection on a private input-only window and answers paste requests from the
 * stored text. TakeFrom must come first: it gets a real server time, takes ownership under a
 * server grab and records that time in acquired_. Serve then reads events and passes requests to
 * Answer. Answer writes small data at once through Send and registers larger data as INCR
 * transfers, which Step advances on each property deletion. Idle transfers expire, and a
 * SelectionClear for this window ends the loop.
 */
#include "clipboard_keeper/selection_owner_x11.h"

#include <poll.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "clipboard_keeper/latin1.h"

namespace kestara::keeper {
namespace {

// Requestors that stop taking increments are dropped after this long, and
// only so many transfers run at once: a stuck paste costs nothing lasting.
constexpr auto kTransferSilence = std::chrono::seconds(10);
// Large pastes beyond this many at once are refused rather than queued.
constexpr std::size_t kMaxTransfers = 16;
constexpr std::size_t kLargestChunk = 256 * 1024;
constexpr int kServerTimeWaitMs = 2000;

// xcb replies are allocated with malloc and must be released with free, which Reply does when it
// leaves scope.
struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

xcb_window_t SelectionOwnerOf(xcb_connection_t* connection, xcb_atom_t selection) {
  const Reply<xcb_get_selection_owner_reply_t> reply(
      xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr));
  return reply ? reply->owner : static_cast<xcb_window_t>(XCB_WINDOW_NONE);
}

// Ungrabs the server however the take-over ends.
class ServerGrab {
 public:
  explicit ServerGrab(xcb_connection_t* connection) : connection_(connection) { xcb_grab_server(connection_); }
  ~ServerGrab() {
    // Runs on every return path of TakeFrom; the flush sends the ungrab at once instead of leaving
    // it queued.
    xcb_ungrab_server(connection_);
    xcb_flush(connection_);
  }
  ServerGrab(const ServerGrab&) = delete;
  ServerGrab& operator=(const ServerGrab&) = delete;

 private:
  xcb_connection_t* connection_;
};

}  // namespace

SelectionOwner::SelectionOwner(std::string utf8Text)
    : connection_(xcb_connect(nullptr, nullptr)), text_(std::move(utf8Text)) {
  xcb_connection_t* c = connection_.get();
  // On a failed connection window_ stays 0, so Connected() is false and TakeFrom fails.
  if (xcb_connection_has_error(c)) return;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  window_ = xcb_generate_id(c);
  const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_create_window(c, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                    XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
  // The order must match the fields of Atoms, since atoms_ is filled by position; a failed lookup
  // leaves None.
  const std::array<const char*, 8> names = {
      "CLIPBOARD", "TARGETS", "TIMESTAMP",          "UTF8_STRING", "text/plain;charset=utf-8",
      "TEXT",      "INCR",    "KESTARA_KEEPER_TIME"};
  std::array<xcb_intern_atom_cookie_t, names.size()> cookies{};
  // All requests go out before any reply is awaited, so the eight lookups cost one round trip.
  for (std::size_t i = 0; i < names.size(); ++i) {
    cookies[i] = xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(names[i])), names[i]);
  }
  std::array<xcb_atom_t, names.size()> atoms{};
  for (std::size_t i = 0; i < names.size(); ++i) {
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c, cookies[i], nullptr));
    atoms[i] = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
  }
  atoms_ = {atoms[0], atoms[1], atoms[2], atoms[3], atoms[4], atoms[5], atoms[6], atoms[7]};
  // Whole properties up to a quarter of the largest request; larger text
  // goes in increments of that size.
  const std::size_t largestRequest = std::size_t{xcb_get_maximum_request_length(c)} * 4;
  // The maximum request length counts four-byte units. 65535 units give 262140 bytes and a chunk
  // of 65535, while 4194303 units give about 4 MiB, which is cut to 256 KiB.
  chunk_ = std::min(kLargestChunk, largestRequest / 4);
}

SelectionOwner::~SelectionOwner() {
  if (Connected()) xcb_destroy_window(connection_.get(), window_);
}

bool SelectionOwner::Connected() const {
  return connection_ && !xcb_connection_has_error(connection_.get()) && window_ != 0;
}

// A selection is taken with a real server time (ICCCM): the time of an
// empty append to a property of the keeper's own window.
std::optional<xcb_timestamp_t> SelectionOwner::ServerTime() {
  xcb_connection_t* c = connection_.get();
  // Appending zero bytes leaves the property unchanged but still makes the server emit a
  // PropertyNotify stamped with its current time.
  xcb_change_property(c, XCB_PROP_MODE_APPEND, window_, atoms_.stamp, XCB_ATOM_STRING, 8, 0, nullptr);
  xcb_flush(c);
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kServerTimeWaitMs);
  while (std::chrono::steady_clock::now() < end) {
    // Other events are discarded here; masking response_type clears the bit that marks sent
    // events.
    while (const Reply<xcb_generic_event_t> event{xcb_poll_for_event(c)}) {
      if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) continue;
      const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
      if (notify->window == window_ && notify->atom == atoms_.stamp) return notify->time;
    }
    if (xcb_connection_has_error(c)) return std::nullopt;
    pollfd ready{xcb_get_file_descriptor(c), POLLIN, 0};
    ::poll(&ready, 1, 50);
  }
  return std::nullopt;
}

TakeOver SelectionOwner::TakeFrom(xcb_window_t previous) {
  if (!Connected()) return TakeOver::kFailed;
  const std::optional<xcb_timestamp_t> now = ServerTime();
  if (!now) return TakeOver::kFailed;
  xcb_connection_t* c = connection_.get();
  // Under the grab no other client can take the clipboard between the look
  // and the take.
  const ServerGrab grab(c);
  // Any other owner, None included, means another program copied meanwhile, so nothing is taken.
  if (SelectionOwnerOf(c, atoms_.clipboard) != previous) return TakeOver::kGone;
  xcb_set_selection_owner(c, window_, atoms_.clipboard, *now);
  // The server ignores a SetSelectionOwner older than the selection's last change, so ownership is
  // confirmed by asking again.
  if (SelectionOwnerOf(c, atoms_.clipboard) != window_) return TakeOver::kFailed;
  acquired_ = *now;
  return TakeOver::kKept;
}

void SelectionOwner::Notify(const xcb_selection_request_event_t& request, xcb_atom_t property) {
  xcb_selection_notify_event_t notify{};
  notify.response_type = XCB_SELECTION_NOTIFY;
  notify.time = request.time;
  notify.requestor = request.requestor;
  notify.selection = request.selection;
  notify.target = request.target;
  notify.property = property;
  // With an empty event mask the event goes to the client that created the requestor window;
  // property None signals refusal.
  xcb_send_event(connection_.get(), 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                 reinterpret_cast<const char*>(&notify));
}

void SelectionOwner::Send(const xcb_selection_request_event_t& request, xcb_atom_t property, xcb_atom_t type,
                          const std::string& data) {
  xcb_connection_t* c = connection_.get();
  // Up to chunk_ bytes go in one property write, notified at once.
  if (data.size() <= chunk_) {
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, request.requestor, property, type, 8,
                        static_cast<std::uint32_t>(data.size()), data.data());
    Notify(request, property);
    return;
  }
  if (transfers_.size() >= kMaxTransfers) {
    Notify(request, XCB_ATOM_NONE);
    return;
  }
  // INCR: the size first; each time the requestor deletes the property the
  // next piece, and an empty piece at the end.
  const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
  // Lets this connection see the requestor delete the property, which is what drives Step.
  xcb_change_window_attributes(c, request.requestor, XCB_CW_EVENT_MASK, &events);
  const auto size = static_cast<std::uint32_t>(data.size());
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, request.requestor, property, atoms_.incr, 32, 1, &size);
  // data points at text_ or latin1_, which stay unchanged once set, so the pointer stays valid for
  // the whole transfer.
  transfers_.push_back({request.requestor, property, type, &data, 0, std::chrono::steady_clock::now()});
  Notify(request, property);
}

void SelectionOwner::Answer(const xcb_selection_request_event_t& request) {
  xcb_connection_t* c = connection_.get();
  // Requestors of the old convention name no property: the target's name.
  const xcb_atom_t property = request.property != XCB_ATOM_NONE ? request.property : request.target;
  // Requests stamped before the acquisition are refused; CurrentTime is accepted.
  const bool before = request.time != XCB_CURRENT_TIME && request.time < acquired_;
  if (request.selection != atoms_.clipboard || request.owner != window_ || before) {
    Notify(request, XCB_ATOM_NONE);
  } else if (request.target == atoms_.targets) {
    const std::array<xcb_atom_t, 6> offered = {atoms_.targets,  atoms_.timestamp, atoms_.utf8,
                                               atoms_.utf8Mime, atoms_.text,      XCB_ATOM_STRING};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, request.requestor, property, XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(offered.size()), offered.data());
    Notify(request, property);
  } else if (request.target == atoms_.timestamp) {
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, request.requestor, property, XCB_ATOM_INTEGER, 32, 1, &acquired_);
    Notify(request, property);
  } else if (request.target == atoms_.utf8 || request.target == atoms_.utf8Mime) {
    // The reply carries the requested target as its type, so both UTF-8 names get the same bytes,
    // labelled as asked.
    Send(request, property, request.target, text_);
  } else if (request.target == atoms_.text) {
    // TEXT lets the owner choose the encoding.
    Send(request, property, atoms_.utf8, text_);
  } else if (request.target == XCB_ATOM_STRING) {
    // Converted on the first STRING request and reused afterwards.
    if (!latin1_) latin1_ = Utf8ToLatin1(text_);
    Send(request, property, XCB_ATOM_STRING, *latin1_);
  } else {
    Notify(request, XCB_ATOM_NONE);
  }
}

void SelectionOwner::Step(const xcb_property_notify_event_t& event) {
  // Only deletions advance a transfer; new-value notifications from this owner's own writes are
  // ignored.
  if (event.state != XCB_PROPERTY_DELETE) return;
  const auto found = std::find_if(transfers_.begin(), transfers_.end(), [&](const Transfer& transfer) {
    return transfer.requestor == event.window && transfer.property == event.atom;
  });
  if (found == transfers_.end()) return;
  xcb_connection_t* c = connection_.get();
  // With chunk_ 262144 and 614400 bytes, successive deletions yield pieces of 262144, 262144 and
  // 90112, then the empty one.
  const std::size_t left = found->data->size() - found->sent;
  const std::size_t piece = std::min(left, chunk_);
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, found->requestor, found->property, found->type, 8,
                      static_cast<std::uint32_t>(piece), found->data->data() + found->sent);
  if (piece == 0) {
    // The empty piece ends it; the requestor's window is its own again.
    const std::uint32_t none = XCB_EVENT_MASK_NO_EVENT;
    // Event masks are per client, so this only stops this connection's notifications for that
    // window.
    xcb_change_window_attributes(c, found->requestor, XCB_CW_EVENT_MASK, &none);
    transfers_.erase(found);
    return;
  }
  found->sent += piece;
  found->lastStep = std::chrono::steady_clock::now();
}

void SelectionOwner::DropIdleTransfers() {
  const auto now = std::chrono::steady_clock::now();
  // Transfers idle longer than kTransferSilence are forgotten; Step then ignores their requestors'
  // deletions.
  std::erase_if(transfers_, [&](const Transfer& transfer) { return now - transfer.lastStep > kTransferSilence; });
}

int SelectionOwner::PollTimeoutMs() const {
  // -1 makes poll wait without a timeout when nothing can expire.
  if (transfers_.empty()) return -1;
  auto earliest = transfers_.front().lastStep;
  for (const Transfer& transfer : transfers_) earliest = std::min(earliest, transfer.lastStep);
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(earliest + kTransferSilence -
                                                                          std::chrono::steady_clock::now());
  // The extra millisecond wakes poll just past the strict deadline that DropIdleTransfers tests: a
  // transfer stepped 3 s ago gives 7001 ms, and an overdue one gives 0.
  return static_cast<int>(std::clamp<long long>(left.count() + 1, 0, 60'000));
}

void SelectionOwner::Serve() {
  xcb_connection_t* c = connection_.get();
  while (!lost_ && Connected()) {
    // Events xcb has already buffered are drained first, since poll only reports unread socket
    // data.
    while (const Reply<xcb_generic_event_t> event{xcb_poll_for_event(c)}) {
      switch (event->response_type & 0x7f) {
        case XCB_SELECTION_REQUEST: Answer(*reinterpret_cast<const xcb_selection_request_event_t*>(event.get())); break;
        case XCB_SELECTION_CLEAR: {
          const auto* clear = reinterpret_cast<const xcb_selection_clear_event_t*>(event.get());
          if (clear->selection == atoms_.clipboard && clear->owner == window_) lost_ = true;
          break;
        }
        case XCB_PROPERTY_NOTIFY: Step(*reinterpret_cast<const xcb_property_notify_event_t*>(event.get())); break;
        default: break;  // errors of requestors that went away, among others
      }
    }
    DropIdleTransfers();
    // Replies queued by Answer and Step go out before the wait.
    xcb_flush(c);
    if (lost_ || xcb_connection_has_error(c)) return;
    pollfd ready{xcb_get_file_descriptor(c), POLLIN, 0};
    // An interrupted poll just starts another round; any other failure ends serving.
    if (::poll(&ready, 1, PollTimeoutMs()) < 0 && errno != EINTR) return;
  }
}

}  // namespace kestara::keeper
