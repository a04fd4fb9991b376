// Owning the CLIPBOARD selection for a program that has ended, and serving
// its text as text targets, in increments when it is large.
#pragma once

#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kestara::keeper {

enum class TakeOver { kKept, kGone, kFailed };

class SelectionOwner {
 public:
  // Connects to the display the environment names, with an unmapped window.
  explicit SelectionOwner(std::string utf8Text);
  ~SelectionOwner();
  SelectionOwner(const SelectionOwner&) = delete;
  SelectionOwner& operator=(const SelectionOwner&) = delete;

  bool Connected() const;
  // Takes the clipboard only while `previous` still owns it, so that nothing
  // another program copied meanwhile is overwritten.
  TakeOver TakeFrom(xcb_window_t previous);
  // Answers requests until another client takes the clipboard or the X
  // connection ends.
  void Serve();

 private:
  struct Transfer {
    xcb_window_t requestor;
    xcb_atom_t property;
    xcb_atom_t type;
    const std::string* data;
    std::size_t sent;
    std::chrono::steady_clock::time_point lastStep;
  };

  std::optional<xcb_timestamp_t> ServerTime();
  void Answer(const xcb_selection_request_event_t& request);
  void Send(const xcb_selection_request_event_t& request, xcb_atom_t property, xcb_atom_t type,
            const std::string& data);
  void Step(const xcb_property_notify_event_t& event);
  void Notify(const xcb_selection_request_event_t& request, xcb_atom_t property);
  void DropIdleTransfers();
  int PollTimeoutMs() const;

  struct Disconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
  };
  std::unique_ptr<xcb_connection_t, Disconnect> connection_;
  xcb_window_t window_ = 0;
  std::string text_;
  std::optional<std::string> latin1_;
  std::size_t chunk_ = 0;
  xcb_timestamp_t acquired_ = XCB_CURRENT_TIME;
  bool lost_ = false;
  std::vector<Transfer> transfers_;
  struct Atoms {
    xcb_atom_t clipboard, targets, timestamp, utf8, utf8Mime, text, incr, stamp;
  } atoms_{};
};

}  // namespace kestara::keeper
