// The resident's main window: hidden, a tool window that never has a taskbar button, owned
// by the application window. It receives every hook event message, the commands of other
// programs (WM_COMMAND 32769-32773) and its own follow-up messages, and hands each to the
// part it concerns: the drag tracker, the snapper, the entry applier, the follow runner,
// the position display (the window itself) and the reload queue. It owns the settings,
// the hooks, the tray and the parts.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "core/settings/EstablishCtrl.h"
#include "forms/Application.h"
#include "forms/Form.h"
#include "resident/HookRegistration.h"
#include "resident/ResidentTray.h"
#include "resident/StartSwitches.h"
#include "resident/reload/ReloadQueue.h"
#include "resident/display/PositionDisplay.h"
#include "resident/drag/DragTracker.h"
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
  // Makes the parts once the window exists; the display is the window itself.
  void CreateParts();
  void FormCreate();

  // The routes: each message of the main window to the part it concerns.
  void BindHookMessages();  // MainFormHooks.cpp
  LRESULT HandleHookEvent(const orv::forms::Message& msg);
  void BindOwnMessages();   // MainFormCommands.cpp
  void BindDisplayMessages();
  void BindReflectMessages();
  void BindFollowMessages();
  void BindTimers();        // WM_TIMER for every timer of the main window (ResidentIds.h)

  // Settings (MainFormSettings.cpp).
  void LoadSettings(bool atStart);
  void ReloadGroups();
  void ReportStoreResult(const char* operation, const orv::store::StoreResult& result,
                         bool showUser);
  void ShowLoadProblems();

  // Commands and the resident's own messages (MainFormCommands.cpp).
  orv::forms::Reply OnCommand(const orv::forms::Message& msg);
  void Reload(bool everything);
  void CheckVersion();
  void UpdateDefaultMenu();
  void ApplyTrayIconVisibility();

  void ReportHookError(const char* text);
  // The hook host (MainFormHooks.cpp): started with the hooks; once per run the resident
  // says which programs it does not track.
  bool StartHookHost(bool standIn);
  void NoticeUntracked(bool hostWorks);
  bool untrackedNoticed_ = false;

  // The pause: hooks removed or registered again, and the tray icon's picture.
  void SetPause(bool paused);
  // The tray (MainFormTray.cpp): its menu is made with the form, its icon after the start
  // switches.
  void CreateTrayMenu();
  void RunTrayItem(TrayTag tag);

  StartSwitches switches_;
  orv::settings::TEstablishCtrl settings_;
  std::wstring helpFile_;
  orv::store::StoreResult startProblems_;
  std::unique_ptr<HookRegistration> hooks_;
  std::unique_ptr<ResidentTray> tray_;

  // The parts, made by CreateParts in this order; each gets what it uses.
  std::unique_ptr<ReloadQueue> reload_;
  std::unique_ptr<PositionDisplay> display_;
  std::unique_ptr<Snapper> snapper_;
  std::unique_ptr<EntryApplier> applier_;
  std::unique_ptr<FollowRunner> follow_;
  std::unique_ptr<DragTracker> drag_;
};

}  // namespace orv::resident
