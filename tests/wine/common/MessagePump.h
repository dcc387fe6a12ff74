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

// For a thread that owns no windows (a helper that watches another thread's windows):
// checks `done()` every few milliseconds until it is true or `timeoutMs` have passed; the
// final value of `done()`. The wait ends as soon as the state is reached.
bool PollUntil(const std::function<bool()>& done, DWORD timeoutMs);

}  // namespace orv::test
