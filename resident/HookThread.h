// The thread that owns the resident's hooks. On 64-bit Windows the system runs a global hook
// in programs of the other bitness on the thread that installed it: every sent message of
// such a program waits for that thread. This thread therefore does nothing but pump
// messages, run the hook work handed to it, and wait on one process handle (the hook
// host's); the main window stays the hooks' target, and whatever the main thread is busy
// with (snapping all windows, a follow run, a message box) no other program waits for it.
#pragma once

#include <windows.h>

#include <functional>

#include "win/base/Handles.h"

namespace orv::resident {

class HookThread {
 public:
  // What the thread does besides running work: the handle it waits on (nullptr: none) and
  // what follows its signal, and its window's timers. Called on the thread only.
  struct Callbacks {
    std::function<HANDLE()> watched;
    std::function<void()> signalled;
    std::function<void(UINT_PTR id)> timer;
  };

  // Starts the thread and returns once its window exists.
  explicit HookThread(Callbacks callbacks);
  // Ends the thread and waits for it.
  ~HookThread();
  HookThread(const HookThread&) = delete;
  HookThread& operator=(const HookThread&) = delete;

  bool Running() const { return window_ != nullptr; }
  // Runs `work` on the thread and returns when it is done; on the thread itself, at once.
  // While the caller waits it still handles the messages sent to it.
  void Run(const std::function<void()>& work);
  // The thread's message-only window (for its timers).
  HWND Window() const { return window_; }
  DWORD Id() const { return id_; }

 private:
  static DWORD WINAPI Main(void* self);
  static LRESULT CALLBACK WindowProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);
  void Pump();

  Callbacks callbacks_;
  HWND window_ = nullptr;
  DWORD id_ = 0;
  orv::win::UniqueKernelHandle started_;
  orv::win::UniqueKernelHandle thread_;
};

}  // namespace orv::resident
