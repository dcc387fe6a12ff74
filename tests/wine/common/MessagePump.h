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

}  // namespace orv::test
