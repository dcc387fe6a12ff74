// Waiting in a test thread that owns windows: the thread keeps handling its messages
// (sent ones included) while it waits, so that other programs sending to it do not stall.
#pragma once

#include <windows.h>

#include <functional>

namespace orv::test {

// Handles this thread's messages for `ms` milliseconds.
void PumpFor(DWORD ms);

// Handles messages until `done()` is true or `timeoutMs` have passed; the final value of
// `done()`.
bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs);

// Handles every message waiting in this thread's queue, and whatever handling them queues in
// turn, until the queue is empty (true) or `timeoutMs` have passed (false). Input given with
// SendInput is queued before SendInput returns, so afterwards this thread has handled all
// input given to its windows before the call: the ping for a test that drives its own
// windows, also before asserting that something did not happen.
bool PumpQueued(DWORD timeoutMs = 10000);

// For a thread that owns no windows (a helper that watches another thread's windows):
// checks `done()` every few milliseconds until it is true or `timeoutMs` have passed; the
// final value of `done()`. The wait ends as soon as the state is reached.
bool PollUntil(const std::function<bool()>& done, DWORD timeoutMs);

}  // namespace orv::test
