// OrvHookProbe.dll (see HookProbe.h). Built like OrvMan31.dll, without a runtime library,
// so that the two hooks cost the same apart from what their procedures do.
#include "tests/wine/hooklib/HookProbe.h"

#include <cstdint>

namespace {

constexpr int kMessages = 0x400;
constexpr int kCbtCodes = 16;

// Counters live in a shared section, so every process the hooks load into adds to the same counts.
// Handles are kept as 64-bit integers, so the layout does not depend on pointer width.
struct Shared {
  std::uint64_t callWndProcHook;
  std::uint64_t cbtHook;
  LONG messages[kMessages];
  LONG cbtCodes[kCbtCodes];
};
Shared g_shared __attribute__((section(".probeshr"), shared)) = {};
HINSTANCE g_instance = nullptr;

// Returns the handle that ProbeInstall stored for that kind; any kind other than WH_CBT yields the
// window-message hook.
HHOOK Hook(int kind) {
  return reinterpret_cast<HHOOK>(kind == WH_CBT ? g_shared.cbtHook : g_shared.callWndProcHook);
}

// A call that the next hook is given once, ahead of the real one (per process).
struct Forged {
  int kind;
  int code;  // message (WH_CALLWNDPROC) or CBT code
  HWND wnd;
  LPARAM lParam;
  LONG pending;
};
// Not in the shared section, so a forged call belongs only to the process that called ProbeForge.
Forged g_forged = {};

void PassForged(int kind) {
  // The exchange clears the flag, so a forged call is handed on once. A procedure of the other
  // kind puts the flag back, so the call waits for its own kind; e.g. a WH_CBT forgery survives
  // any number of WH_CALLWNDPROC runs.
  if (!__atomic_exchange_n(&g_forged.pending, 0, __ATOMIC_ACQ_REL)) return;
  if (g_forged.kind != kind) {
    __atomic_store_n(&g_forged.pending, 1, __ATOMIC_RELEASE);
    return;
  }
  if (kind == WH_CALLWNDPROC) {
    // CWPSTRUCT fields are lParam, wParam, message, hwnd; wParam is always 0 here.
    CWPSTRUCT m = {g_forged.lParam, 0, static_cast<UINT>(g_forged.code), g_forged.wnd};
    ::CallNextHookEx(Hook(kind), HC_ACTION, 0, reinterpret_cast<LPARAM>(&m));
  } else {
    ::CallNextHookEx(Hook(kind), g_forged.code, reinterpret_cast<WPARAM>(g_forged.wnd), g_forged.lParam);
  }
}

LRESULT CALLBACK PassCallWndProc(int code, WPARAM wParam, LPARAM lParam) {
  PassForged(WH_CALLWNDPROC);
  return ::CallNextHookEx(Hook(WH_CALLWNDPROC), code, wParam, lParam);
}

LRESULT CALLBACK CountCallWndProc(int code, WPARAM wParam, LPARAM lParam) {
  const auto* m = reinterpret_cast<const CWPSTRUCT*>(lParam);
  // Negative codes and messages at or above 0x400 are passed on without being counted.
  if (code >= 0 && m && m->message < kMessages) __atomic_fetch_add(&g_shared.messages[m->message], 1, __ATOMIC_RELAXED);
  return ::CallNextHookEx(Hook(WH_CALLWNDPROC), code, wParam, lParam);
}

LRESULT CALLBACK PassCbt(int code, WPARAM wParam, LPARAM lParam) {
  PassForged(WH_CBT);
  return ::CallNextHookEx(Hook(WH_CBT), code, wParam, lParam);
}

LRESULT CALLBACK CountCbt(int code, WPARAM wParam, LPARAM lParam) {
  if (code >= 0 && code < kCbtCodes) __atomic_fetch_add(&g_shared.cbtCodes[code], 1, __ATOMIC_RELAXED);
  return ::CallNextHookEx(Hook(WH_CBT), code, wParam, lParam);
}

}  // namespace

extern "C" {

BOOL WINAPI DllMain(HINSTANCE instance, DWORD, LPVOID) {
  g_instance = instance;
  return TRUE;
}

// Installs system-wide (thread 0) from this module. Any kind other than the two hook types returns
// FALSE and installs nothing.
BOOL WINAPI ProbeInstall(int kind, BOOL counting) {
  HOOKPROC proc = nullptr;
  if (kind == WH_CALLWNDPROC) proc = counting ? CountCallWndProc : PassCallWndProc;
  if (kind == WH_CBT) proc = counting ? CountCbt : PassCbt;
  if (!proc) return FALSE;
  HHOOK h = ::SetWindowsHookExW(kind, proc, g_instance, 0);
  (kind == WH_CBT ? g_shared.cbtHook : g_shared.callWndProcHook) = reinterpret_cast<std::uint64_t>(h);
  return h != nullptr;
}

BOOL WINAPI ProbeRemove(int kind) { return ::UnhookWindowsHookEx(Hook(kind)); }

LONG WINAPI ProbeCount(int kind, int code) {
  if (kind == WH_CALLWNDPROC && code >= 0 && code < kMessages) return __atomic_load_n(&g_shared.messages[code], __ATOMIC_RELAXED);
  if (kind == WH_CBT && code >= 0 && code < kCbtCodes) return __atomic_load_n(&g_shared.cbtCodes[code], __ATOMIC_RELAXED);
  // -1 marks an unknown kind or out-of-range code, which is distinct from a zero count.
  return -1;
}

void WINAPI ProbeForge(int kind, int code, HWND wnd, LPARAM lParam) {
  g_forged.kind = kind;
  g_forged.code = code;
  g_forged.wnd = wnd;
  g_forged.lParam = lParam;
  // The release store after the fields pairs with PassForged's acquire exchange, so a pending call
  // is seen with all its fields filled.
  __atomic_store_n(&g_forged.pending, 1, __ATOMIC_RELEASE);
}

void WINAPI ProbeReset() {
  for (LONG& n : g_shared.messages) __atomic_store_n(&n, 0, __ATOMIC_RELAXED);
  for (LONG& n : g_shared.cbtCodes) __atomic_store_n(&n, 0, __ATOMIC_RELAXED);
}

}  // extern "C"
