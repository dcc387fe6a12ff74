// The exports of OrvMan31.dll, for programs that load it at run time and look the
// functions up by name. All use the standard Win32 calling convention and are exported
// undecorated in both editions.
#pragma once

#include <windows.h>

#include "hooklib/HookMessages.h"

namespace orv::hook {

// File name of the library, loaded from the program's own folder.
inline constexpr wchar_t kLibraryFileName[] = L"OrvMan31.dll";

// Export names as GetProcAddress wants them.
inline constexpr char kInitializeOrvMan[] = "InitializeOrvMan";
inline constexpr char kFinalizeOrvMan[] = "FinalizeOrvMan";
inline constexpr char kRegisterWndProcHook[] = "RegisterWndProcHook";
inline constexpr char kRegisterCbtHook[] = "RegisterCbtHook";
inline constexpr char kRegisterShellHook[] = "RegisterShellHook";
inline constexpr char kDeregisterWndProcHook[] = "DeregisterWndProcHook";
inline constexpr char kDeregisterCbtHook[] = "DeregisterCbtHook";
inline constexpr char kDeregisterShellHook[] = "DeregisterShellHook";

// InitializeOrvMan: clears the shared state; always TRUE.
using TInitializeOrvMan = BOOL(WINAPI*)();
// FinalizeOrvMan: does nothing; kept for the caller's symmetry.
using TFinalizeOrvMan = void(WINAPI*)();
// Register*Hook(target): stores the target window, installs the system-wide hook; TRUE when
// installed. Calling it twice without the matching deregistration loses the first hook.
using TRegisterHook = BOOL(WINAPI*)(HWND target);
// Deregister*Hook: removes the hook; the result of UnhookWindowsHookEx. The stored target
// stays, so a procedure still running elsewhere keeps reporting to the same window.
using TDeregisterHook = BOOL(WINAPI*)();

}  // namespace orv::hook
