#include "win/registry/StoreLock.h"

namespace orv::win {

StoreLock::StoreLock(DWORD timeoutMs) : mutex_(::CreateMutexW(nullptr, FALSE, kName)) {
  if (!mutex_) return;
  // WAIT_ABANDONED: the last holder ended in the middle of an operation; the lock is ours
  // now, and the store's saving copy tells a half-written tree from a whole one.
  const DWORD wait = ::WaitForSingleObject(mutex_.get(), timeoutMs);
  held_ = wait == WAIT_OBJECT_0 || wait == WAIT_ABANDONED;
}

StoreLock::~StoreLock() {
  if (held_) ::ReleaseMutex(mutex_.get());
}

}  // namespace orv::win
