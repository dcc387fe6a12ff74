// One store operation at a time across all of this user's programs. Saving deletes and
// rewrites key trees; two saves at once (a second settings window started with /DEBUG, or
// the resident reading while the settings program writes) would take each other's keys
// away half-way. The lock is a named mutex of the session, held for one store operation.
#pragma once

#include <windows.h>

#include "win/base/Handles.h"

namespace orv::win {

class StoreLock {
 public:
  // Waits up to `timeoutMs` for the other programs' operation to end. When it does not end
  // (a program stopped in the middle of one), the operation goes ahead unlocked: a collision
  // is reported by the store as a failed write, which is better than a window that hangs.
  explicit StoreLock(DWORD timeoutMs = kDefaultTimeoutMs);
  ~StoreLock();
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

  bool held() const { return held_; }

  static constexpr DWORD kDefaultTimeoutMs = 5000;
  static constexpr wchar_t kName[] = L"Local\\OrvandelSettingsStore";

 private:
  UniqueKernelHandle mutex_;
  bool held_ = false;
};

}  // namespace orv::win
