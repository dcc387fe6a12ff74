// Work on another program's window that may wait for that program (a placement, a style
// write, a synchronous show or minimise) runs on a worker thread; the caller waits for it at
// most a bound and meanwhile handles the messages sent to it, so that a program that stops
// inside our call cannot stop the caller. A worker still busy after the bound is left to
// finish on its own; the next call gets a fresh one. Idle workers are kept for the next
// calls, so a run over many windows does not start a thread per window.
//
// Used from one thread only (the user-interface thread of the program); calls may nest
// (a sent message handled while waiting may start another call), each getting its own
// worker.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>

namespace orv::win {

// Tells whether a piece of work handed to a worker has finished; can be asked after the
// caller stopped waiting for it.
class WorkDone {
 public:
  virtual ~WorkDone() = default;
  virtual bool Finished() const = 0;
};

struct BoundedRun {
  bool done = false;                  // finished within the bound
  std::shared_ptr<const WorkDone> job;  // for asking later whether a late job has finished
};

// Runs `work` on a worker thread and waits for it at most `boundMs` while handling the
// messages sent to the calling thread. `work` must own everything it uses: after the bound
// it runs on while the caller goes on.
BoundedRun RunBounded(std::function<void()> work, DWORD boundMs);

}  // namespace orv::win
