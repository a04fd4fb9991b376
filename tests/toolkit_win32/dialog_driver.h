// Answers a dialog box the window thread is about to run: a thread of its
// own waits for the box to appear, acts on it and, should it still be up
// a while later, closes it, so that no test waits for ever.
#pragma once

#include "toolkit/win32/windows_api.h"

#include <functional>
#include <string>
#include <atomic>
#include <thread>

namespace kestara::test {

class DialogDriver {
 public:
  // `act` gets the dialog box of that title once it shows; an empty title
  // stands for any.
  DialogDriver(std::wstring title, std::function<void(HWND)> act)
      : title_(std::move(title)), act_(std::move(act)), thread_([this] { Drive(); }) {}
  ~DialogDriver() { thread_.join(); }
  DialogDriver(const DialogDriver&) = delete;
  DialogDriver& operator=(const DialogDriver&) = delete;

  bool found() const { return found_; }

  // Sends a message to a control of the box, as a user's click would.
  static void Click(HWND box, int id) { PostMessageW(box, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }

 private:
  HWND Find() const {
    HWND box = FindWindowW(L"#32770", title_.empty() ? nullptr : title_.c_str());
    DWORD process = 0;
    if (box) GetWindowThreadProcessId(box, &process);
    return box && process == GetCurrentProcessId() ? box : nullptr;
  }

  void Drive() {
    HWND box = nullptr;
    for (int wait = 0; wait < 200 && !(box = Find()); ++wait) Sleep(50);  // up to 10 s
    if (!box) return;
    found_ = true;
    Sleep(200);  // the box finishes setting itself up
    act_(box);
    for (int wait = 0; wait < 100 && IsWindow(box); ++wait) Sleep(50);
    // Still up (a question it asked, say): everything of it is cancelled.
    for (int round = 0; round < 20 && Find(); ++round) {
      if (HWND question = GetLastActivePopup(Find()); question && question != Find())
        PostMessageW(question, WM_CLOSE, 0, 0);
      PostMessageW(Find(), WM_COMMAND, IDCANCEL, 0);
      Sleep(250);
    }
  }

  std::wstring title_;
  std::function<void(HWND)> act_;
  std::atomic<bool> found_ = false;
  std::thread thread_;
};

}  // namespace kestara::test
