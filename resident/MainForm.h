// TFormOrvanMain, the resident's main window: hidden, a tool window that never has a
// taskbar button, owned by the application window. It receives every hook event message,
// the commands of other programs (WM_COMMAND 32769-32773) and its own follow-up messages.
#pragma once

#include <windows.h>

#include <array>
#include <memory>
#include <set>
#include <string>

#include "components/gradbox/GradBox.h"
#include "core/reentry/BusyGuard.h"
#include "core/settings/EstablishCtrl.h"
#include "core/snap/SnapGrid.h"
#include "forms/Application.h"
#include "forms/Form.h"
#include "forms/Panel.h"
#include "resident/FollowSlots.h"
#include "resident/HookRegistration.h"
#include "resident/ResidentTray.h"
#include "resident/StartSwitches.h"
#include "resident/TargetWndInfo.h"
#include "win/registry/UserRegistry.h"

namespace orv::resident {

class MainForm : public orv::forms::Form {
 public:
  MainForm(orv::forms::Application& application, StartSwitches switches);
  ~MainForm() override;

  // Creates the window and runs FormCreate; false when the window could not be made.
  bool Create();

  bool Paused() const { return hooks_ && hooks_->Paused(); }
  // The hook host's process while one runs (the message loop waits on it), and its end.
  HANDLE HookHostProcess() const { return hooks_ ? hooks_->HostProcess() : nullptr; }
  void HookHostEnded();

  // Operations of the tray menu's items, also run by the start switches and commands.
  void PauseMenuClick();
  void AllWndPosSnapMenuClick();
  void AllWndSizeSnapMenuClick();
  void RefreshDesktopMenuClick();
  void ReflectMenuClick();  // applies the registered entries to every window
  void HelpMenuClick();
  void ExecuteCfg();

 protected:
  void OnFirstShow() override;  // FormShow
  bool CloseQuery() override;   // FormCloseQuery
  void OnClose() override;      // FormClose
  void OnDestroy() override;    // FormDestroy
  // The position display lays itself out for the new monitor (MainFormPosView.cpp).
  void LayOutForDpi(int dpi, const RECT* suggested) override;

 private:
  void FormCreate();
  void BindHookMessages();
  LRESULT HandleHookEvent(const orv::forms::Message& msg);
  // The entry that decides options, fixing and following for a window: any reflect action,
  // no caption required.
  const orv::settings::TEstablishWindowInfo* FindAnyEntry(HWND wnd) const;
  void BindOwnMessages();

  // Settings.
  void LoadSettings(bool atStart);
  void ReloadGroups();
  void ReportStoreResult(const char* operation, const orv::store::StoreResult& result,
                         bool showUser);
  void ShowLoadProblems();
  // The reload queue (MainFormSettings.cpp). A command sent by another program may arrive
  // while an operation waits on another program's window. Each answers true when the
  // command is to run later, in queue order, and the caller does nothing now.
  bool DeferReload(const orv::forms::Message& msg);
  bool QueueReflectAllBehindReload(const orv::forms::Message& msg);
  bool DeferCommandWhileBusy(const orv::forms::Message& msg, const char* name);

  // Commands and the resident's own messages.
  orv::forms::Reply OnCommand(const orv::forms::Message& msg);
  void Reload(bool everything);
  void CheckVersion();
  void UpdateDefaultMenu();
  void ApplyTrayIconVisibility();

  // Position display (MainFormPosView.cpp).
  void CreatePositionDisplay();
  void ApplyDesign();
  void ApplyGradation();
  // The display's bevels, font and size for displayDpi_ (also the program's UiDpi: the
  // display is the main window); laid out again when a drag shows it on a monitor of
  // another scale, or the system moves it to one (WM_DPICHANGED).
  SIZE LayOutDisplay();
  void FollowDisplayDpi(int dpi);
  void ShowPosition();
  void SetPosViewVisible(bool show);
  void HidePosViewKeepingState();
  void OnDisplayChange();

  // Move/size tracking (MainFormDrag.cpp).
  // WM_TIMER for every timer of the main window (ResidentIds.h).
  void BindTimers();
  void StartDragWatch();
  void StopDragWatch();
  void WatchOpenDrag();  // ends an open drag whose window is gone
  void OnEnterSizeMove(HWND wnd);
  void OnMoving(HWND wnd, LPARAM param);
  void OnSizing(HWND wnd, LPARAM param);
  void OnExitSizeMove(HWND wnd);
  void OnWindowHidden(HWND wnd);
  void OnWindowDestroyed(HWND wnd);
  // Ends an open drag without snapping or following (its end message will not come).
  void EndOpenDrag(const char* why);
  void SetDisplayedPosition(HWND wnd);
  void UpdateDisplayForDrag();
  bool DisplayWanted() const;
  const orv::settings::TEstablishWindowInfo* FindDragEntry(const std::string& caption,
                                                           const std::string& className) const;
  bool TryStillSound();
  void InstallStillIdle();
  void RemoveStillIdle();
  void MoveResizeStillIdle();

  // Grid snapping (MainFormSnap.cpp).
  orv::snap::SnapRect SnapWindow(HWND wnd, bool position, bool size);
  orv::snap::SnapRect SnapWindowAs(HWND wnd, bool position, bool size, bool framedChild);
  RECT EndOfDragSnap(HWND wnd, const orv::settings::TEstablishWindowInfo* entry,
                     const RECT& startRect, std::uint8_t state, bool unopened);
  void SnapAll(LPARAM which);
  static BOOL CALLBACK SnapEnumProc(HWND wnd, LPARAM param);
  struct SnapAllPass;
  void SnapOneOfAll(HWND wnd, SnapAllPass& pass);

  // Applying registered entries (MainFormReflect.cpp, ApplyWindowInfo.cpp).
  void BindReflectMessages();
  bool IsIgnoredWindow(HWND wnd) const;
  void AutoReflect(HWND wnd, bool captionChanged);
  void ManualReflect(HWND wnd);
  void ReflectAll();
  bool ApplyWindowInfo(HWND wnd, const orv::settings::TEstablishWindowInfo& entry);
  LRESULT FixedWindowAnswer(HWND wnd);

  // Group following (MainFormFollow.cpp). StartMoveFollow is the end of a drag's part:
  // startRect is the window's screen rectangle at the start, endRect its rectangle after
  // the snap as it is placed (its parent's client coordinates for a framed child).
  void BindFollowMessages();
  void StartMoveFollow(HWND wnd, const orv::settings::TEstablishWindowInfo* entry,
                       const RECT& startRect, const RECT& endRect);
  bool FollowMayStart(int kind) const;
  void FollowFromHook(int kind, HWND wnd);
  void StartFollowRun(int kind, HWND wnd, const orv::settings::TEstablishWindowInfo* entry);
  void FollowWindow(int kind, HWND wnd);
  void FollowDone(int kind);

  void ReportHookError(const char* text);
  // The hook host (MainFormHooks.cpp): started with the hooks; once per run the resident
  // says which programs it does not track.
  bool StartHookHost(bool standIn);
  // Ends a started host that has not announced itself within kHostReadyBoundMs.
  void WatchHostAnnouncement();
  void NoticeUntracked(bool hostWorks);
  bool untrackedNoticed_ = false;

  // The pause: hooks removed or registered again, and the tray icon's picture.
  void SetPause(bool paused);
  // The tray: its menu is made with the form, its icon after the start switches.
  void CreateTrayMenu();
  void RunTrayItem(TrayTag tag);

  StartSwitches switches_;
  std::unique_ptr<orv::settings::TEstablishCtrl> FEstablish;
  std::unique_ptr<HookRegistration> hooks_;
  std::unique_ptr<ResidentTray> tray_;
  FollowSlots follow_;
  // Busy while an operation may wait on another program's window; a reload that arrives
  // meanwhile is posted again once the operation has ended.
  orv::reentry::BusyState busy_{[this](const orv::reentry::DeferredMessage& m) {
    Post(m.message, m.wParam, m.lParam);
  }};
  bool reloadPending_ = false;  // a deferred reload has not run yet
  POINT FMoveOffset{};     // start minus end of the drag that started the move run
  bool FRestoring = false;  // the minimise/restore run restores
  std::array<std::string, kFollowKinds> followMembers_;  // the members of each run, for the trace
  std::set<std::string> reportedEntries_;  // entries whose bad values were reported
  std::wstring helpFile_;
  orv::store::StoreResult startProblems_;

  // The position display and the drag it shows.
  orv::forms::Panel* PanelBase = nullptr;
  orv::components::TGradBox* GradBox = nullptr;
  bool FPosViewShown = false;
  int displayDpi_ = 96;
  TTargetWndInfo FTarget;
};

}  // namespace orv::resident
