// OrvHookProbe.dll, a hook library of the tests' own: a system-wide hook that either only
// calls the next hook (the yardstick for the hook's cost) or also counts what it sees in
// memory shared by all processes (to show that OrvMan31's procedures pass events on), and
// can hand the next hook a made-up call.
#pragma once

#include <windows.h>

namespace orv::test {

// ProbeInstall(kind, counting): installs the probe's WH_CALLWNDPROC or WH_CBT hook.
using TProbeInstall = BOOL(WINAPI*)(int kind, BOOL counting);
// ProbeRemove(kind): removes it.
using TProbeRemove = BOOL(WINAPI*)(int kind);
// ProbeCount(kind, code): how often the counting hook saw the message number (WH_CALLWNDPROC,
// below 0x400) or the CBT code (WH_CBT, below 16); ProbeReset clears the counts.
using TProbeCount = LONG(WINAPI*)(int kind, int code);
using TProbeReset = void(WINAPI*)();
// ProbeForge(kind, code, wnd, lParam): the next time the passing hook of that kind runs in
// this process, it first calls the next hook with a made-up call of its own: for
// WH_CALLWNDPROC a record of message `code` to `wnd` with `lParam`, for WH_CBT the code
// with wParam `wnd`. So a later hook sees a call about a window of another thread, as it
// does when the system runs it for a program that cannot load it.
using TProbeForge = void(WINAPI*)(int kind, int code, HWND wnd, LPARAM lParam);

inline constexpr wchar_t kProbeFileName[] = L"OrvHookProbe.dll";

}  // namespace orv::test
