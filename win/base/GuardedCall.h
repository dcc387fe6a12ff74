// The guard of every window procedure and system callback written outside the form
// library (whose window base has its own): an exception never crosses into the system,
// which could not unwind it. It is written to the trace and the callback gives its
// "nothing done" answer; the program goes on.
//
//   LRESULT CALLBACK Proc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
//     return orv::win::GuardedCall("help popup", msg, 0, [&] { return Handle(wnd, msg, ...); });
//   }
#pragma once

#include <windows.h>

#include <cstdio>
#include <exception>
#include <string>

#include "win/base/Trace.h"

namespace orv::win {

inline void TraceGuardedError(const char* where, UINT message, const char* what) {
  if (!TraceEnabled()) return;
  char number[16];
  std::snprintf(number, sizeof number, "0x%X", message);
  TraceLine(std::string("error ") + where + " message=" + number + " what=" + what);
}

template <typename Fn>
LRESULT GuardedCall(const char* where, UINT message, LRESULT failed, Fn&& fn) noexcept {
  try {
    return fn();
  } catch (const std::exception& error) {
    TraceGuardedError(where, message, error.what());
  } catch (...) {
    TraceGuardedError(where, message, "unknown exception");
  }
  return failed;
}

}  // namespace orv::win
