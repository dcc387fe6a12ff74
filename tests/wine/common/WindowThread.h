// A second user-interface thread of the test program that holds top-level windows for the
// desktop viewer to look at. Unlike a window of another program under Wine, its windows
// answer icon questions, and the thread can stop handling messages for a while (hang).
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <thread>

#include "win/base/Handles.h"

namespace orv::test {

class WindowThread {
 public:
  enum class Icon { kNone, kBig, kClass, kDrag };

  WindowThread();
  ~WindowThread();
  WindowThread(const WindowThread&) = delete;
  WindowThread& operator=(const WindowThread&) = delete;

  // A shown top-level window (made and owned by the thread) whose icon comes from `icon`.
  HWND Make(const std::wstring& caption, int x, int y, int w, int h, Icon icon);
  // Runs `task` on the thread and waits for it (5 s at most).
  void Run(const std::function<void()>& task);
  // The thread stops handling messages for `ms` from now on; returns once it has stopped.
  void Hang(DWORD ms);
  DWORD Id() const { return id_; }

 private:
  void Loop();
  std::thread thread_;
  DWORD id_ = 0;
  win::UniqueKernelHandle ready_;
  std::function<void()> hang_;
};

}  // namespace orv::test
