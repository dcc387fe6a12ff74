// A window of the test that stands where the resident's main window would: it records
// every hook event message it receives, and answers the move/size query as told.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "win/base/Handles.h"

namespace orv::test {

struct HookEvent {
  UINT msg;
  WPARAM wParam;
  LPARAM lParam;
  bool sent;  // delivered with a send rather than a post
};

class HookRecorder {
 public:
  HookRecorder();
  HWND window() const { return window_.get(); }

  const std::vector<HookEvent>& events() const { return events_; }
  void Clear() { events_.clear(); }

  // The events about one window (its reported 16-bit handle).
  std::vector<HookEvent> About(HWND wnd) const;
  std::vector<HookEvent> About(HWND wnd, UINT msg) const;

  // Waits (handling messages) until an event `msg` about `wnd` has arrived.
  bool WaitFor(HWND wnd, UINT msg, DWORD timeoutMs = 3000);

  LRESULT cbtAnswer = 0;

 private:
  static LRESULT CALLBACK Proc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);
  win::UniqueWindow window_;
  std::vector<HookEvent> events_;
};

// The handle value that the hook reports for a window.
WPARAM Reported(HWND wnd);

}  // namespace orv::test
