// TFormOrvanMain, the resident's main window: hidden, a tool window that never has a
// taskbar button, owned by the application window. It receives every hook event message,
// the commands of other programs (WM_COMMAND 32769-32773) and its own follow-up messages.
#pragma once

#include <windows.h>

#include <array>
#include <memory>
#include <set>
#include <string>

#include "core/settings/EstablishCtrl.h"
#include "forms/Application.h"
#include "forms/Form.h"
#include "resident/HookRegistration.h"
#include "resident/ResidentTray.h"
#include "resident/StartSwitches.h"
#include "resident/reload/ReloadQueue.h"
#include "resident/TargetWndInfo.h"
#include "resident/display/PositionDisplay.h"
#include "resident/follow/FollowRunner.h"
#include "resident/reflect/EntryApplier.h"
#include "resident/snap/Snapper.h"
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

 private:
  void FormCreate();
  void BindHookMessages();
  LRESULT HandleHookEvent(const orv::forms::Message& msg);
  void BindOwnMessages();

  // Settings.
  void LoadSettings(bool atStart);
  void ReloadGroups();
  void ReportStoreResult(const char* operation, const orv::store::StoreResult& result,
                         bool showUser);
  void ShowLoadProblems();
  // Commands and the resident's own messages.
  orv::forms::Reply OnCommand(const orv::forms::Message& msg);
  void Reload(bool everything);
  void CheckVersion();
  void UpdateDefaultMenu();
  void ApplyTrayIconVisibility();

  // The position display's messages of the main window.
  void BindDisplayMessages();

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
  bool TryStillSound();
  void InstallStillIdle();
  void RemoveStillIdle();
  void MoveResizeStillIdle();

  // The messages of applying entries.
  void BindReflectMessages();

  // The messages of group following.
  void BindFollowMessages();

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
  orv::settings::TEstablishCtrl settings_;
  std::unique_ptr<HookRegistration> hooks_;
  std::unique_ptr<ReloadQueue> reload_;
  std::unique_ptr<Snapper> snapper_;
  std::unique_ptr<EntryApplier> applier_;
  std::unique_ptr<FollowRunner> follow_;
  std::unique_ptr<ResidentTray> tray_;
  std::wstring helpFile_;
  orv::store::StoreResult startProblems_;

  std::unique_ptr<PositionDisplay> display_;
  // The drag the display shows.
  TTargetWndInfo FTarget;
};

}  // namespace orv::resident
