/*
 * Runs a thread's message loop that also waits on kernel objects registered through WaitOn. Run
 * drains the queue, then asks idle whether it may block. WaitForWork gathers the handles of the
 * moment, waits on them and the queue together, and runs the handler of the object that woke it.
 */
#include "forms/MessageLoop.h"

#include <iterator>
#include <utility>

namespace orv::forms {

void MessageLoop::WaitOn(std::function<HANDLE()> handle, std::function<void()> signalled) {
  waited_.push_back(Waited{std::move(handle), std::move(signalled)});
}

int MessageLoop::Run(const std::function<bool(MSG&)>& preTranslate, const std::function<bool()>& idle) {
  MSG msg{};
  for (;;) {
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      // WM_QUIT ends the loop at once, before any idle work or wait.
      if (msg.message == WM_QUIT) return static_cast<int>(msg.wParam);
      if (preTranslate && preTranslate(msg)) continue;
      ::TranslateMessage(&msg);
      ::DispatchMessageW(&msg);
    }
    // When idle returns false the wait does not block, so idle runs again right after any pending
    // messages.
    WaitForWork(idle ? idle() : true);
  }
}

void MessageLoop::WaitForWork(bool block) {
  // MsgWaitForMultipleObjectsEx takes one handle fewer than MAXIMUM_WAIT_OBJECTS; handles beyond
  // that room are skipped.
  HANDLE handles[MAXIMUM_WAIT_OBJECTS - 1] = {};
  const Waited* owners[MAXIMUM_WAIT_OBJECTS - 1] = {};
  DWORD count = 0;
  for (const Waited& waited : waited_) {
    HANDLE handle = waited.handle ? waited.handle() : nullptr;
    if (!handle || count == std::size(handles)) continue;
    handles[count] = handle;
    owners[count++] = &waited;
  }
  // MWMO_INPUTAVAILABLE: a message that arrived while the idle work ran ends the wait too.
  const DWORD woke =
      ::MsgWaitForMultipleObjectsEx(count, handles, block ? INFINITE : 0, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  // Only an object's index runs a handler; WAIT_OBJECT_0 + count means input arrived, and a wait
  // that does not block may end with WAIT_TIMEOUT.
  if (woke >= WAIT_OBJECT_0 && woke < WAIT_OBJECT_0 + count && owners[woke - WAIT_OBJECT_0]->signalled) {
    owners[woke - WAIT_OBJECT_0]->signalled();
  }
}

}  // namespace orv::forms
