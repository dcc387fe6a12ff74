// TFormOrvanMain, the resident's main window: hidden, a tool window that never has a
// taskbar button, owned by the application window. It receives every hook event message,
// the commands of other programs (WM_COMMAND 32769-32773) and its own follow-up messages.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "core/settings/EstablishCtrl.h"
#include "forms/Application.h"
#include "forms/Form.h"
#include "resident/FollowSlots.h"
#include "resident/HookRegistration.h"
#include "resident/PauseMenuItem.h"
#include "resident/StartSwitches.h"
#include "win/registry/UserRegistry.h"

namespace orv::resident {

class MainForm : public orv::forms::Form {
 public:
  MainForm(orv::forms::Application& application, StartSwitches switches);
  ~MainForm() override;

  // Creates the window and runs FormCreate; false when the window could not be made.
  bool Create();

  const PauseMenuItem& PauseItem() const { return pauseItem_; }
  bool Paused() const { return hooks_ && hooks_->Paused(); }

  // Operations of the tray menu's items, also run by the start switches and commands.
  void PauseMenuClick();
  void AllWndPosSnapMenuClick();
  void AllWndSizeSnapMenuClick();
  void RefreshDesktopMenuClick();
  void ExecuteCfg();

 protected:
  void OnFirstShow() override;  // FormShow
  bool CloseQuery() override;   // FormCloseQuery
  void OnClose() override;      // FormClose
  void OnDestroy() override;    // FormDestroy

 private:
  void FormCreate();
  void BindHookMessages();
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
  void OnDisplayChange();
  void ApplyDesign();
  void UpdateDefaultMenu();
  void ApplyTrayIconVisibility();

  // Operations whose full work comes with the snapping, reflection and display features;
  // until then they record in the trace that they were asked for.
  void SnapAll(LPARAM which);
  void ReflectAll();

  void ReportHookError(const char* text);

  StartSwitches switches_;
  std::unique_ptr<orv::settings::TEstablishCtrl> FEstablish;
  std::unique_ptr<HookRegistration> hooks_;
  PauseMenuItem pauseItem_;
  FollowSlots follow_;
  std::wstring helpFile_;
  orv::store::StoreResult startProblems_;
};

}  // namespace orv::resident
