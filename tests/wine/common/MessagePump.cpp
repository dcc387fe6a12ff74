/*
 * Lets a thread that owns windows wait while still handling its messages. PumpOnce blocks until
 * input arrives or the wait runs out, then handles everything queued. PumpFor and PumpUntil call
 * it repeatedly against a GetTickCount64 deadline. PumpQueued only handles what is already queued,
 * and PollUntil sleeps between checks without handling messages.
 */
#include "tests/wine/common/MessagePump.h"

namespace orv::test {

namespace {

void PumpOnce(DWORD waitMs) {
  ::MsgWaitForMultipleObjectsEx(0, nullptr, waitMs, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  MSG m;
  while (::PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&m);
    ::DispatchMessageW(&m);
  }
}

}  // namespace

void PumpFor(DWORD ms) {
  const ULONGLONG end = ::GetTickCount64() + ms;
  for (ULONGLONG now = ::GetTickCount64(); now < end; now = ::GetTickCount64())
    PumpOnce(static_cast<DWORD>(end - now));
}

bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs) {
  const ULONGLONG end = ::GetTickCount64() + timeoutMs;
  while (!done()) {
    const ULONGLONG now = ::GetTickCount64();
    // One last check at the deadline, so a state reached during the final pump still counts.
    if (now >= end) return done();
    // Each wait is capped at 20 ms, so `done()` is checked that often even when no message
    // arrives.
    PumpOnce(static_cast<DWORD>(end - now < 20 ? end - now : 20));
  }
  return true;
}

bool PumpQueued(DWORD timeoutMs) {
  const ULONGLONG end = ::GetTickCount64() + timeoutMs;
  MSG m;
  while (::PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&m);
    ::DispatchMessageW(&m);
    if (::GetTickCount64() >= end) return false;
  }
  return true;
}

bool PollUntil(const std::function<bool()>& done, DWORD timeoutMs) {
  const ULONGLONG end = ::GetTickCount64() + timeoutMs;
  while (!done()) {
    if (::GetTickCount64() >= end) return done();
    ::Sleep(5);
  }
  return true;
}

}  // namespace orv::test
