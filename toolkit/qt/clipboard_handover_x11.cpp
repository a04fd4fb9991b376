// The X11 clipboard manager protocol: the owner of the CLIPBOARD selection
// converts CLIPBOARD_MANAGER to SAVE_TARGETS; the manager fetches the
// contents (Qt answers it while events are pumped here) and then sends a
// SelectionNotify. The program leaves by _Exit, so Qt's own handover on
// destruction never runs. Most desktops' clipboard tools claim no
// CLIPBOARD_MANAGER (CopyQ, Parcellite): there, and when a manager refuses,
// the program's own keeper serves the text.
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "toolkit/qt/clipboard_handover.h"
#include "toolkit/qt/clipboard_keeper.h"
#include "toolkit/qt/connection_x11.h"

namespace kestara {
namespace {

// Managers answer at once; one that hangs must not hold the program.
constexpr int kHandoverLimitMs = 3000;

struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};
template <typename T>
using XcbReply = std::unique_ptr<T, FreeDeleter>;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

bool HasOwner(xcb_connection_t* connection, xcb_atom_t selection) {
  const XcbReply<xcb_get_selection_owner_reply_t> reply(
      xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr));
  return reply && reply->owner != XCB_WINDOW_NONE;
}

// An unmapped window that receives the manager's answer.
class RequestorWindow {
 public:
  explicit RequestorWindow(xcb_connection_t* connection) : connection_(connection), id_(xcb_generate_id(connection)) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, id_, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
  }
  ~RequestorWindow() {
    xcb_destroy_window(connection_, id_);
    xcb_flush(connection_);
  }
  RequestorWindow(const RequestorWindow&) = delete;
  RequestorWindow& operator=(const RequestorWindow&) = delete;

  xcb_window_t Id() const { return id_; }

 private:
  xcb_connection_t* connection_;
  xcb_window_t id_;
};

// Watches Qt's stream of X events for the manager's SelectionNotify.
class AnswerWatch : public QAbstractNativeEventFilter {
 public:
  AnswerWatch(xcb_window_t requestor, xcb_atom_t selection) : requestor_(requestor), selection_(selection) {
    QCoreApplication::instance()->installNativeEventFilter(this);
  }
  ~AnswerWatch() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
  AnswerWatch(const AnswerWatch&) = delete;
  AnswerWatch& operator=(const AnswerWatch&) = delete;

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_SELECTION_NOTIFY) return false;
    const auto* notify = static_cast<const xcb_selection_notify_event_t*>(message);
    if (notify->requestor != requestor_ || notify->selection != selection_) return false;
    answered_ = true;
    saved_ = notify->property != XCB_ATOM_NONE;
    return true;
  }

  bool Answered() const { return answered_; }
  bool Saved() const { return saved_; }

 private:
  xcb_window_t requestor_;
  xcb_atom_t selection_;
  bool answered_ = false;
  bool saved_ = false;
};

// True when the manager says it saved the contents.
bool AskManager(xcb_connection_t* connection, xcb_atom_t manager) {
  RequestorWindow requestor(connection);
  AnswerWatch watch(requestor.Id(), manager);
  xcb_convert_selection(connection, requestor.Id(), manager, Atom(connection, "SAVE_TARGETS"),
                        Atom(connection, "KESTARA_CLIPBOARD_SAVED"), XCB_CURRENT_TIME);
  xcb_flush(connection);
  // Input waits: nothing the user does now reaches a window.
  QElapsedTimer waited;
  waited.start();
  while (!watch.Answered() && waited.elapsed() < kHandoverLimitMs) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    if (!watch.Answered()) QThread::msleep(5);
  }
  return watch.Saved();
}

}  // namespace

void HandClipboardOver() {
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr || !QGuiApplication::clipboard()->ownsClipboard()) return;
  const xcb_atom_t manager = Atom(connection, "CLIPBOARD_MANAGER");
  if (manager != XCB_ATOM_NONE && HasOwner(connection, manager) && AskManager(connection, manager)) return;
  LeaveClipboardToKeeper();
}

}  // namespace kestara
