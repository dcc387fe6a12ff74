// The hook library as the resident uses it: loaded by full path from the resident's own
// folder, initialised, the window-message and CBT hooks registered for the main window,
// removed while paused, and released at the end. The resident never registers the shell
// hook.
//
// States: working (loaded and initialised, not paused), paused (hooks removed), without
// hooks (the library did not load or did not initialise).
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "win/base/Handles.h"

namespace orv::resident {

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
  bool Loaded() const { return static_cast<bool>(library_); }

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
  struct HookKind {
    const char* traceName;  // "wndproc" / "cbt"
    const char* registerExport;
    const char* deregisterExport;
    const char* procErrorText;      // missing export
    const char* registerErrorText;  // registration export answered false
    const char* deregisterErrorText;  // removal export answered false: still registered
    bool* hooked;
  };
  void UpdateRegister(const HookKind& kind, bool on);

  HWND target_;
  ErrorReport report_;
  orv::win::UniqueModule library_;
  bool wndProcHooked_ = false;
  bool cbtHooked_ = false;
  bool paused_ = false;
  bool reportRemoval_ = true;  // a failed removal is shown to the user (not while ending)
};

}  // namespace orv::resident
