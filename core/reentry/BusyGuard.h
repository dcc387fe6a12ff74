// "An operation is running": while the resident waits on another program's window inside
// an operation (SetWindowPos on another thread's window, an enumeration that sends
// messages), the system delivers messages sent to it meanwhile, such as the configurator's
// reload command. A reload then would free the settings the operation is using. So an
// operation marks itself busy for its whole run, and a message that must not run inside
// it is deferred: remembered, and posted to the own window once the outermost operation
// has ended, so that it runs afterwards in queue order.
//
// How to use it (one BusyState per window, made with a function that posts a message to
// that window):
//
//   void MainForm::SnapAll(LPARAM which) {
//     orv::reentry::BusyScope busy(busy_);   // from here to the end of the scope
//     ... EnumWindows, SetWindowPos ...
//   }                                        // deferred messages are posted here
//
//   case kCmdReload:
//     if (busy_.DeferIfBusy(WM_COMMAND, msg.wParam, msg.lParam)) break;  // comes back later
//     Reload(...);
//
// Scopes nest; only the end of the outermost one posts. A message deferred twice with the
// same parameters is posted once; different ones are posted in the order they arrived.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace orv::reentry {

struct DeferredMessage {
  unsigned message = 0;
  std::uintptr_t wParam = 0;
  std::intptr_t lParam = 0;
  friend bool operator==(const DeferredMessage& a, const DeferredMessage& b) {
    return a.message == b.message && a.wParam == b.wParam && a.lParam == b.lParam;
  }
};

class BusyState {
 public:
  using Poster = std::function<void(const DeferredMessage&)>;
  explicit BusyState(Poster post) : post_(std::move(post)) {}
  BusyState(const BusyState&) = delete;
  BusyState& operator=(const BusyState&) = delete;

  bool Busy() const { return depth_ > 0; }

  // While busy: remembers the message and answers true (the caller does nothing now).
  // Otherwise false: the caller handles the message at once.
  bool DeferIfBusy(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
    if (!Busy()) return false;
    DeferredMessage m{message, wParam, lParam};
    for (const DeferredMessage& d : deferred_) {
      if (d == m) return true;
    }
    deferred_.push_back(m);
    return true;
  }

 private:
  friend class BusyScope;
  void Enter() { ++depth_; }
  void Leave() {
    if (--depth_ > 0) return;
    std::vector<DeferredMessage> pending;
    pending.swap(deferred_);
    for (const DeferredMessage& m : pending) post_(m);
  }

  Poster post_;
  int depth_ = 0;
  std::vector<DeferredMessage> deferred_;
};

class BusyScope {
 public:
  explicit BusyScope(BusyState& state) : state_(state) { state_.Enter(); }
  ~BusyScope() { state_.Leave(); }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  BusyState& state_;
};

}  // namespace orv::reentry
