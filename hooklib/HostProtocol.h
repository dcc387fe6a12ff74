// The hook host: a small windowless program that loads the hook library of its own bitness
// and installs the hooks for the resident, so that programs of the bitness the resident
// cannot hook are tracked too. Platform-free: the resident, the host and the tests share
// this one definition of the files, the command line and the commands.
//
//   OrvHost32.exe <resident window> <resident process handle>     (both in hexadecimal)
//
// The host inherits the process handle and ends when that process ends. Once its command
// window exists and its library is initialised, it posts WM_HOOK_HOSTREADY to the resident
// window (wParam: the command window's handle value). The resident then sends it
// WM_HOSTCOMMAND (wParam: a HostCommand) with a bound; the answer is a HostAnswer, 0 when
// none came. After a command that was not answered in time the resident queues, without
// waiting, the removal that undoes a late registration and a WM_NULL whose answer is the
// host's sign of life.
#pragma once

#include <cstddef>

namespace orv::hook {

// The 32-bit host and its library, shipped with the 64-bit edition.
inline constexpr wchar_t kHostProgram32[] = L"OrvHost32.exe";
inline constexpr wchar_t kHostLibrary32[] = L"OrvMan32.dll";
// Their 64-bit builds: not shipped; a same-bitness stand-in for tests, with its own copy
// of the library (the resident's OrvMan31.dll keeps the resident's shared state).
inline constexpr wchar_t kHostProgram64[] = L"OrvHost64.exe";
inline constexpr wchar_t kHostLibrary64[] = L"OrvMan64.dll";

// The library a host of the given pointer size loads from its own folder.
constexpr const wchar_t* HostLibraryFor(std::size_t pointerSize) {
  return pointerSize == 4 ? kHostLibrary32 : kHostLibrary64;
}

// Set (non-empty) in the environment of a 64-bit resident, it hands its hooks to the
// 64-bit stand-in host instead of installing them itself. Tests only.
inline constexpr wchar_t kStandInHostVariable[] = L"ORVANDEL_STANDIN_HOST";

// Posted by the host to the resident window.
constexpr unsigned WM_HOOK_HOSTREADY = 0x418;
// Sent by the resident to the host's command window.
constexpr unsigned WM_HOSTCOMMAND = 0x401;
inline constexpr wchar_t kHostWindowClass[] = L"OrvHookHost";

enum class HostCommand : unsigned {
  RegisterWndProc = 1,
  RegisterCbt = 2,
  DeregisterWndProc = 3,
  DeregisterCbt = 4,
};
enum class HostAnswer : unsigned {
  None = 0,      // no answer within the bound (or the host is gone)
  Done = 1,      // the export answered TRUE
  Refused = 2,   // the export answered FALSE
  NoExport = 3,  // the library lacks the export
};

// How long the resident waits for one answer, in milliseconds. The host does nothing but
// install and remove hooks: an answer that takes longer means it is slow or stuck, which
// the resident then handles without showing anything (a registration it completes later is
// removed again).
constexpr unsigned kHostAnswerBoundMs = 2000;
// How long a host that did not answer in time may take to give a sign of life (answer a
// message queued behind the commands it owes) before the resident ends it; its end counts
// as any other.
constexpr unsigned kHostSilenceBoundMs = 10000;
// How long a started host may take to announce itself before the resident ends it (a 32-bit
// process's first start under a loaded system takes a few seconds).
constexpr unsigned kHostReadyBoundMs = 10000;

}  // namespace orv::hook
