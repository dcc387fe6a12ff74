// The other-settings page: the tray icon's default command, the tray icon itself, the Alt
// rule of group following, how the settings window itself behaves, and the maintenance
// commands (sound settings, startup registration, uninstall, backup).
#pragma once

#include <functional>
#include <vector>

#include "components/checkboxex/CheckBoxEx.h"
#include "core/cfgpages/EtcCommands.h"
#include "configurator/pages/PageContents.h"
#include "core/settings/EstablishCtrl.h"
#include "forms/Button.h"
#include "forms/ComboBox.h"
#include "forms/GroupBox.h"
#include "forms/Panel.h"
#include "forms/RadioButton.h"

namespace orv::configurator {

class EtcPage : public PageContents, private cfgpages::EtcCommandHost {
 public:
  bool Build(forms::Panel& sheet) override;
  // Also remembers the settings: the settings marked "at once" are written into them by the
  // check boxes' clicks.
  void Load(settings::TEstablishCtrl& establish) override;
  void Save(settings::TEstablishCtrl& establish) const override;

  // The window closes without saving the settings back (after an uninstall).
  std::function<void()> onCloseWithoutSaving;

  forms::ComboBox& ComboEtcDefMenu() { return *defMenu_; }
  components::TCheckBoxEx& CheckEtcNotShowTrayIcon() { return Check(kNotShowTrayIcon); }
  components::TCheckBoxEx& CheckEtcAltKeyFollow() { return Check(kAltKeyFollow); }
  components::TCheckBoxEx& CheckEtcQuickSave() { return Check(kQuickSave); }
  components::TCheckBoxEx& CheckEtcSaveAndReflect() { return Check(kSaveAndReflect); }
  components::TCheckBoxEx& CheckEtcAgreementSelect() { return Check(kAgreementSelect); }
  components::TCheckBoxEx& Check(int index) { return *checks_[static_cast<size_t>(index)]; }
  forms::RadioButton& GrpDblClick(int item) { return *grpDblClick_[static_cast<size_t>(item)]; }
  forms::Button& BtnEtcSoundSetup() { return *soundSetup_; }
  forms::Button& BtnEtcEntryStartup() { return *entryStartup_; }
  forms::Button& BtnEtcEntryUninstall() { return *entryUninstall_; }
  forms::Button& BtnEtcBackup() { return *backup_; }

  // The check boxes in the order of the table in EtcPage.cpp.
  enum CheckIndex {
    kNotShowTrayIcon, kAltKeyFollow, kQuickSave, kSaveAndReflect, kAgreementSelect, kCheckCount
  };

 private:
  // A check box of the settings marked "at once" was clicked: its setting is written now.
  void CheckAtOnceClick(int index);
  void RGroupEtcGrpDblClickClick();
  void BtnEtcSoundSetupClick();
  void BtnEtcEntryStartupClick();
  void BtnEtcUnistallClick();
  void BtnEtcBackupClick();

  // What the commands need (cfgpages::EtcCommandHost).
  bool Confirm(const std::string& text) override;
  void Inform(const std::string& text) override;
  void ReportError(const std::string& text) override;
  bool CreateStartupShortcut(std::string& linkPath) override;
  std::vector<std::string> DeleteStartupShortcut() override;
  cfgpages::LocalTime Now() override;
  cfgpages::BackupWrite WriteBackup(const std::string& fileName) override;
  std::vector<std::string> DeleteSettings() override;
  std::vector<std::string> DeleteSoundEvents() override;
  void CloseWithoutSaving() override;

  HWND Owner() const;

  settings::TEstablishCtrl* establish_ = nullptr;
  forms::Panel* base_ = nullptr;
  forms::ComboBox* defMenu_ = nullptr;
  // The stored default command when it names no item: shown as no selection and saved as
  // it was until the user chooses one.
  int keptDefaultMenu_ = 0;
  std::vector<components::TCheckBoxEx*> checks_;
  std::vector<forms::RadioButton*> grpDblClick_;
  forms::Button* soundSetup_ = nullptr;
  forms::Button* entryStartup_ = nullptr;
  forms::Button* entryUninstall_ = nullptr;
  forms::Button* backup_ = nullptr;
};

}  // namespace orv::configurator
