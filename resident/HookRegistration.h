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
//
// Everything here runs on the hook thread (HookThread.h): the public functions are called
// by the main thread and hand their work to it. What the main thread is to show comes back
// as WM_APP_HOOKREPORT. A pause or resume that arrives while one is in progress (the main
// thread handles sent messages while it waits) takes its turn after it.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "hooklib/HostProtocol.h"
#include "resident/HookThread.h"
#include "win/base/Handles.h"

namespace orv::resident {

// Posted by the hook thread to the main window: lParam is one of the fixed error texts (a
// string literal) for HookRegistration::Report, or 0 when the hook host is given up.
inline constexpr unsigned WM_APP_HOOKREPORT = 0x8000 + 0x21;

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
  // One command, answered within kHostAnswerBoundMs; None at once while an earlier command
  // is still unanswered (Silent()).
  orv::hook::HostAnswer Run(orv::hook::HostCommand command);
  // A command whose answer is not waited for: `answered` runs on this thread when it comes.
  bool RunLater(orv::hook::HostCommand command, SENDASYNCPROC answered, ULONG_PTR data);
  // After a command timed out: asks the host for a sign of life, answered through
  // `answered` (with the host's command window). Silent() until it has come.
  void AskForSignOfLife(SENDASYNCPROC answered, ULONG_PTR data);
  bool Silent() const { return silent_; }
  // The sign of life from `commands`: true when it is this host's.
  bool Answered(HWND commands);
  // The process ended (or is given up): forgets it. Its exit code.
  DWORD Forget();
  // Ends the running process that never announced itself, with exit code kNotReadyExit.
  bool EndIfNotReady();
  static constexpr UINT kNotReadyExit = 0x4E52;  // "NR"
  // Ends the running process that stopped answering, with exit code kSilentExit.
  bool EndIfSilent();
  static constexpr UINT kSilentExit = 0x4E41;  // "NA"
  // Asks the host to end (it removes its hooks first) and forgets it.
  void Stop();

  bool hooked[2] = {false, false};  // per hook kind, as HookRegistration numbers them

 private:
  HWND resident_;
  std::wstring program_;
  orv::win::UniqueKernelHandle process_;
  HWND commands_ = nullptr;
  bool silent_ = false;  // a command timed out and no sign of life has come since
};

class HookRegistration {
 public:
  // Shows one of the fixed error texts ("UpdateRegisterCbtHook TRegisterHook Err", ...), on
  // the main thread.
  using ErrorReport = std::function<void(const char* text)>;

  // Starts the hook thread; `target` (the main window) receives the hooks' reports.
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
  // library's do. False when it did not start. The hook thread waits on its process: a
  // host that ends (or that has not announced itself within kHostReadyBoundMs, or stops
  // answering, and is then ended) is started again once per run; then it is given up and
  // the main window hears of it.
  bool StartHost(const std::wstring& programPath);
  // WM_HOOK_HOSTREADY: registers the host's hooks unless paused.
  void HostReady(HWND commands, DWORD processId);
  // WM_APP_HOOKREPORT with an error text: shows it through the ErrorReport.
  void Report(const char* text) const { report_(text); }
  // The thread that installs the hooks.
  DWORD ThreadId() const { return thread_.Id(); }

  // Registers (on) or removes (off) both hooks; a hook whose flag already says so is left
  // alone, so a hook is never registered twice. A removal that fails keeps the flag set
  // (the hook is still there) and is reported.
  void UpdateRegisterHooks(bool on);

  // Does nothing when already in that state; otherwise removes or registers the hooks.
  // Returns whether the state changed.
  bool SetPause(bool paused);
  bool Paused() const;
  // "/P": paused before the library is loaded; the hooks are still registered once.
  void StartPaused();

  bool WndProcHooked() const;
  bool CbtHooked() const;

  // Removes the hooks, calls FinalizeOrvMan and frees the library. Safe to call twice.
  void Release();

 private:
  struct HookKind;
  // The work itself, on the hook thread.
  bool LoadHere(const std::wstring& libraryPath);
  bool StartHostHere(const std::wstring& programPath);
  void HostReadyHere(HWND commands, DWORD processId);
  void UpdateRegisterHooksHere(bool on);
  bool SetPauseHere(bool paused);
  // Applies the pause last asked for and a host's registration, one at a time; true when
  // the pause changed.
  bool Settle();
  void ReleaseHere();
  void HostEnded();
  void OnTimer(UINT_PTR id);
  void WatchHostAnnouncement();
  void UpdateRegister(const HookKind& kind, bool on);
  void UpdateHostRegister(const HookKind& kind, bool on);
  // What the library's or the host's answer means for the flag and the user.
  void Answered(const HookKind& kind, bool on, orv::hook::HostAnswer answer, bool& hooked, const char* where);
  void PostReport(const char* text);
  // The host did not answer in time: a registration it completes later is undone, and a
  // host that gives no sign of life within kHostSilenceBoundMs is ended.
  void HostTimedOut(const HookKind& kind, bool on);
  static void CALLBACK LateUndoAnswered(HWND commands, UINT msg, ULONG_PTR self, LRESULT answer);
  static void CALLBACK SignOfLife(HWND commands, UINT msg, ULONG_PTR self, LRESULT answer);

  HWND target_;
  ErrorReport report_;
  orv::win::UniqueModule library_;
  bool wndProcHooked_ = false;
  bool cbtHooked_ = false;
  bool paused_ = false;
  bool wantPaused_ = false;   // the pause last asked for
  bool applying_ = false;     // Settle is at work
  bool reregister_ = false;   // a host announced itself or answers again
  bool reportRemoval_ = true;  // a failed removal is shown to the user (not while ending)
  std::unique_ptr<HookHost> host_;
  bool hostRestarted_ = false;
  // Last: ended first, before anything it works on.
  HookThread thread_;
};

}  // namespace orv::resident
