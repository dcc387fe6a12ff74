// Waiting for a value another program shows. It handles the input we give it in its own
// time, so what a test reads from its windows (a text, a tick, the focus, a pixel) is read
// again until it is the value expected or the bound passes; the assertion then shows the
// last value read.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include "tests/wine/common/MessagePump.h"

namespace orv::test {

// Generous: a loaded or slower machine must not turn a slow answer into a failure.
inline constexpr DWORD kAwaitMs = 10000;

// Reads `read()` until it equals `expected` or `timeoutMs` have passed, handling this
// thread's messages meanwhile; the last value read.
template <class Read, class T>
auto Awaited(const Read& read, const T& expected, DWORD timeoutMs = kAwaitMs) {
  auto value = read();
  PumpUntil([&] { return (value = read()) == expected; }, timeoutMs);
  return value;
}

// For EXPECT_TRUE/ASSERT_TRUE: `read()` comes to `expected` within the bound; otherwise the
// message names the value it stayed at.
template <class Read, class T>
::testing::AssertionResult Becomes(const Read& read, const T& expected, DWORD timeoutMs = kAwaitMs) {
  auto value = Awaited(read, expected, timeoutMs);
  if (value == expected) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "still " << ::testing::PrintToString(value) << " after "
                                       << timeoutMs << " ms, expected "
                                       << ::testing::PrintToString(expected);
}

}  // namespace orv::test
