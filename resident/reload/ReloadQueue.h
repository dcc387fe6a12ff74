// The reload queue. An operation that may wait on another program's window marks the
// resident busy; a command another program sends meanwhile would change or use the
// settings under it, so it is deferred and posted again, in arrival order, once the
// operation has ended. A reflect-all that comes after a deferred reload goes behind it.
#pragma once

#include <windows.h>

#include "core/reentry/BusyGuard.h"

namespace orv::resident {

class ReloadQueue {
 public:
  // window: where deferred commands are posted again (the main window).
  explicit ReloadQueue(HWND window);
  ReloadQueue(const ReloadQueue&) = delete;
  ReloadQueue& operator=(const ReloadQueue&) = delete;

  // Held by every operation that may wait on another program's window.
  orv::reentry::BusyState& Busy() { return busy_; }

  // Each answers true when the command (message, wParam, lParam) is to run later, in
  // queue order, and the caller does nothing now.
  bool DeferReload(UINT message, WPARAM wParam, LPARAM lParam);
  bool QueueReflectAllBehindReload(UINT message, WPARAM wParam, LPARAM lParam);
  bool DeferCommandWhileBusy(UINT message, WPARAM wParam, LPARAM lParam, const char* name);

 private:
  HWND window_;
  orv::reentry::BusyState busy_;
  bool reloadPending_ = false;  // a deferred reload has not run yet
};

}  // namespace orv::resident
