#include "win/reflect/BoundedWorker.h"

#include <atomic>
#include <utility>
#include <vector>

#include "win/base/Handles.h"

namespace orv::win {
namespace {

class Job : public WorkDone {
 public:
  explicit Job(std::function<void()> work)
      : work_(std::move(work)), done_(::CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
  bool ok() const { return static_cast<bool>(done_); }
  void Run() {
    work_();
    work_ = nullptr;  // what the work held goes with it, also when nobody waits any more
    ::SetEvent(done_.get());
  }
  HANDLE DoneEvent() const { return done_.get(); }
  bool Finished() const override { return ::WaitForSingleObject(done_.get(), 0) == WAIT_OBJECT_0; }

 private:
  std::function<void()> work_;
  UniqueKernelHandle done_;
};

// One worker thread and what it shares with its owner. The thread holds its own reference,
// so a worker given up by the owner frees itself when its job is done.
struct Worker {
  UniqueKernelHandle wake{::CreateEventW(nullptr, FALSE, FALSE, nullptr)};
  std::shared_ptr<Job> job;
  std::atomic<bool> quit{false};

  static DWORD WINAPI Main(void* param) {
    auto* self = static_cast<std::shared_ptr<Worker>*>(param);
    std::shared_ptr<Worker> worker = std::move(*self);
    delete self;
    for (;;) {
      ::WaitForSingleObject(worker->wake.get(), INFINITE);
      std::shared_ptr<Job> job = std::move(worker->job);
      if (job) job->Run();
      if (worker->quit.load()) return 0;
    }
  }
};

// Starts a worker thread; null when the system gives none.
std::shared_ptr<Worker> StartWorker() {
  auto worker = std::make_shared<Worker>();
  if (!worker->wake) return nullptr;
  auto* param = new std::shared_ptr<Worker>(worker);
  HANDLE thread = ::CreateThread(nullptr, 256 * 1024, &Worker::Main, param,
                                 STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
  if (thread == nullptr) {
    delete param;
    return nullptr;
  }
  ::CloseHandle(thread);
  return worker;
}

// The idle workers of the calling (user-interface) thread; told to end when the program
// ends.
class IdleWorkers {
 public:
  ~IdleWorkers() {
    for (const std::shared_ptr<Worker>& w : idle_) Release(*w);
  }
  std::shared_ptr<Worker> Take() {
    if (idle_.empty()) return StartWorker();
    std::shared_ptr<Worker> w = std::move(idle_.back());
    idle_.pop_back();
    return w;
  }
  void Give(std::shared_ptr<Worker> w) { idle_.push_back(std::move(w)); }
  // The worker ends after its present job, if any.
  static void Release(Worker& w) {
    w.quit.store(true);
    ::SetEvent(w.wake.get());
  }

 private:
  std::vector<std::shared_ptr<Worker>> idle_;
};

IdleWorkers& Idle() {
  static IdleWorkers idle;
  return idle;
}

// Waits for the event at most `boundMs`, handling sent messages meanwhile (nothing posted
// is taken from the queue). True when the event came.
bool WaitHandlingSent(HANDLE event, DWORD boundMs) {
  const ULONGLONG deadline = ::GetTickCount64() + boundMs;
  for (;;) {
    const ULONGLONG now = ::GetTickCount64();
    const DWORD left = now >= deadline ? 0 : static_cast<DWORD>(deadline - now);
    const DWORD r = ::MsgWaitForMultipleObjectsEx(1, &event, left, QS_SENDMESSAGE, 0);
    if (r == WAIT_OBJECT_0) return true;
    if (r == WAIT_OBJECT_0 + 1) {
      MSG msg;
      ::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
      continue;
    }
    return ::WaitForSingleObject(event, 0) == WAIT_OBJECT_0;
  }
}

}  // namespace

BoundedRun RunBounded(std::function<void()> work, DWORD boundMs) {
  BoundedRun run;
  auto job = std::make_shared<Job>(std::move(work));
  std::shared_ptr<Worker> worker = job->ok() ? Idle().Take() : nullptr;
  run.job = job;
  if (!worker) {
    // No thread to be had: the work is done here, as it would be without workers.
    job->Run();
    run.done = true;
    return run;
  }
  worker->job = job;
  ::SetEvent(worker->wake.get());
  run.done = WaitHandlingSent(job->DoneEvent(), boundMs);
  if (run.done) {
    Idle().Give(std::move(worker));
  } else {
    IdleWorkers::Release(*worker);  // left to finish alone
  }
  return run;
}

}  // namespace orv::win
