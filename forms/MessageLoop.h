// The one message loop of both programs and of the resident's hook thread: it takes the
// thread's messages and, between two of them, waits on kernel objects too (the resident's
// hook host process), so that no program keeps a loop of its own.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

namespace orv::forms {

class MessageLoop {
 public:
  // A kernel object the loop waits on along with the messages. `handle` is asked before
  // every wait (nullptr: nothing to wait on now); when the object is signalled,
  // `signalled` runs between two messages and must make it unsignalled or give it up.
  void WaitOn(std::function<HANDLE()> handle, std::function<void()> signalled);

  // Runs until WM_QUIT and returns its exit code. `preTranslate` sees each message first
  // (true: handled, not dispatched); `idle` is called whenever the queue has become empty
  // and returns true when its work is done (the loop then waits), false to be called again
  // at once. Either may be empty.
  int Run(const std::function<bool(MSG&)>& preTranslate, const std::function<bool()>& idle);

 private:
  // Waits until a message comes, or a waited object is signalled (then handled), or at
  // once when `block` is false.
  void WaitForWork(bool block);

  struct Waited {
    std::function<HANDLE()> handle;
    std::function<void()> signalled;
  };
  std::vector<Waited> waited_;
};

}  // namespace orv::forms
