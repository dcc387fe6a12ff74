/*
 * Names the calling thread's DPI awareness. It looks up the newer user32 functions at run time,
 * compares the thread's context with the known pseudo handles, and then falls back to the
 * awareness level or to the process-wide flag.
 */
#include "win/base/DpiAwareness.h"

#include <windows.h>

namespace orv::win {
namespace {

using ThreadContextFn = HANDLE(WINAPI*)();
using ContextsEqualFn = BOOL(WINAPI*)(HANDLE, HANDLE);
using AwarenessOfContextFn = int(WINAPI*)(HANDLE);
using ProcessAwareFn = BOOL(WINAPI*)();

// Looks in the already loaded user32 without loading it; a missing export gives nullptr, which
// each caller tests.
template <typename Fn>
Fn User32Function(const char* name) {
  return reinterpret_cast<Fn>(
      reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"user32.dll"), name)));
}

// The DPI_AWARENESS_CONTEXT_* pseudo handles, as the SDK defines them.
HANDLE Context(INT_PTR value) { return reinterpret_cast<HANDLE>(value); }

}  // namespace

std::string DescribeDpiAwareness() {
  const auto threadContext = User32Function<ThreadContextFn>("GetThreadDpiAwarenessContext");
  const auto equal = User32Function<ContextsEqualFn>("AreDpiAwarenessContextsEqual");
  if (threadContext && equal) {
    HANDLE context = threadContext();
    if (equal(context, Context(-4))) return "per-monitor v2";
    if (equal(context, Context(-3))) return "per-monitor";
    if (equal(context, Context(-2))) return "system";
    if (equal(context, Context(-5))) return "unaware (gdi scaled)";
    if (equal(context, Context(-1))) return "unaware";
    // A context equal to none of the five is asked for its level, 0 to 2; any other level gives
    // "unknown".
    if (const auto awareness = User32Function<AwarenessOfContextFn>("GetAwarenessFromDpiAwarenessContext")) {
      switch (awareness(context)) {
        case 0: return "unaware";
        case 1: return "system";
        case 2: return "per-monitor";
        default: break;
      }
    }
    return "unknown";
  }
  // Without the context functions only the process-wide flag is known, read as system or unaware.
  if (const auto aware = User32Function<ProcessAwareFn>("IsProcessDPIAware")) {
    return aware() ? "system" : "unaware";
  }
  return "unknown";
}

}  // namespace orv::win
