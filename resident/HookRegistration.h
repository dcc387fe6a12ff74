// The hook library as the resident uses it: loaded by full path from the resident's own
// folder, initialised, the window-message and CBT hooks registered for the main window,
// removed while paused, and released at the end. The resident never registers the shell
// hook.
//
// The 64-bit resident also hands every hook command to the hook host (OrvHost32.exe, see
// hooklib/HostProtocol.h), which installs the 32-bit library's hooks for it; in the tests'
// stand-in mode the host is the only place the hooks go.
//
// States: working (loaded and initialised, not paused), paused (hooks removed), without
// hooks (the library did not load or did not initialise, and there is no host).
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "hooklib/HostProtocol.h"
#include "win/base/Handles.h"

namespace orv::resident {

// Whether the tests' same-bitness stand-in host was asked for (kStandInHostVariable set in
// the environment; 64-bit builds only).
bool StandInHostRequested();

// The hook host's process and its command window, as the resident drives them.
class HookHost {
 public:
  HookHost(HWND resident, std::wstring program) : resident_(resident), program_(std::move(program)) {}
  ~HookHost();
  HookHost(const HookHost&) = delete;
  HookHost& operator=(const HookHost&) = delete;

  // Starts the program by its full path; false (and the trace says why) when it did not start.
  bool Start();
  // The running host's process, to wait on; nullptr when none runs.
  HANDLE Process() const { return process_.get(); }
  // Its announcement: true when it came from the process started last.
  bool Ready(HWND commands, DWORD processId);
  bool IsReady() const { return commands_ != nullptr; }
  // One command, answered within kHostAnswerBoundMs.
  orv::hook::HostAnswer Run(orv::hook::HostCommand command);
  // The process ended (or is given up): forgets it. Its exit code.
  DWORD Forget();
  // Ends the running process that never announced itself, with exit code kNotReadyExit.
  bool EndIfNotReady();
  static constexpr UINT kNotReadyExit = 0x4E52;  // "NR"
  // Asks the host to end (it removes its hooks first) and forgets it.
  void Stop();

  bool hooked[2] = {false, false};  // per hook kind, as HookRegistration numbers them

 private:
  HWND resident_;
  std::wstring program_;
  orv::win::UniqueKernelHandle process_;
  HWND commands_ = nullptr;
};

class HookRegistration {
 public:
  // Shows one of the fixed error texts ("UpdateRegisterCbtHook TRegisterHook Err", ...).
  using ErrorReport = std::function<void(const char* text)>;

  HookRegistration(HWND target, ErrorReport report);
  ~HookRegistration();
  HookRegistration(const HookRegistration&) = delete;
  HookRegistration& operator=(const HookRegistration&) = delete;

  // Loads and initialises the library and registers both hooks. False when the library is
  // missing, lacks InitializeOrvMan or its initialiser fails: the resident then runs
  // without hooks (no message; the trace says why).
  bool Load(const std::wstring& libraryPath);
  // The library works, or a hook host was started: the pause means something.
  bool Loaded() const { return library_ || host_; }

  // Starts the hook host; from its announcement on, its hooks follow the pause as the
  // library's do. False when it did not start.
  bool StartHost(const std::wstring& programPath);
  // The host's process while one runs (the message loop waits on it), else nullptr.
  HANDLE HostProcess() const { return host_ ? host_->Process() : nullptr; }
  // WM_HOOK_HOSTREADY: registers the host's hooks unless paused.
  void HostReady(HWND commands, DWORD processId);
  // The host's process ended: it is started again once per run. False when it is given up
  // (or did not start again).
  bool HostEnded();
  // A host still running without having announced itself is ended (its end is then seen
  // as any other end).
  void EndHostIfNotReady();

  // Registers (on) or removes (off) both hooks; a hook whose flag already says so is left
  // alone, so a hook is never registered twice. A removal that fails keeps the flag set
  // (the hook is still there) and is reported.
  void UpdateRegisterHooks(bool on);

  // Does nothing when already in that state; otherwise removes or registers the hooks.
  // Returns whether the state changed.
  bool SetPause(bool paused);
  bool Paused() const { return paused_; }
  // "/P": paused before the library is loaded; the hooks are still registered once.
  void StartPaused() { paused_ = true; }

  bool WndProcHooked() const { return wndProcHooked_; }
  bool CbtHooked() const { return cbtHooked_; }

  // Removes the hooks, calls FinalizeOrvMan and frees the library. Safe to call twice.
  void Release();

 private:
  struct HookKind;
  void UpdateRegister(const HookKind& kind, bool on);
  void UpdateHostRegister(const HookKind& kind, bool on);
  // What the library's or the host's answer means for the flag and the user.
  void Answered(const HookKind& kind, bool on, orv::hook::HostAnswer answer, bool& hooked, const char* where);

  HWND target_;
  ErrorReport report_;
  orv::win::UniqueModule library_;
  bool wndProcHooked_ = false;
  bool cbtHooked_ = false;
  bool paused_ = false;
  bool reportRemoval_ = true;  // a failed removal is shown to the user (not while ending)
  std::unique_ptr<HookHost> host_;
  bool hostRestarted_ = false;
};

}  // namespace orv::resident
