// The settings root: one per program, owns the group tree and the option records, and
// loads them through the registry store. Both programs use it as it is; the configurator
// uses TEstablishCfgCtrl (EstablishCfgCtrl.h), which adds its window state and the
// writing and deleting operations.
#pragma once

#include <memory>
#include <string>

#include "core/settings/EstablishGroupInfo.h"
#include "core/settings/EstablishOptions.h"
#include "core/store/Registry.h"
#include "core/store/SettingsTable.h"
#include "core/store/StoreProblem.h"

namespace orv::settings {

// The version the current programs write.
inline const char* const kCurrentVersion = "3.12";

class TEstablishCtrl {
 public:
  // openRegistry makes the registry access object of each store operation, for instance
  // orv::win::OpenUserRegistry (win/registry) or a MemoryRegistry of a test.
  explicit TEstablishCtrl(store::RegistryOpener openRegistry);
  virtual ~TEstablishCtrl();
  TEstablishCtrl(const TEstablishCtrl&) = delete;
  TEstablishCtrl& operator=(const TEstablishCtrl&) = delete;

  // The group tree. LoadAll and ReloadGroups replace it: every pointer to a group or an
  // entry taken before is invalid afterwards.
  TEstablishGroupCtrl& GroupCtrl() { return *FGroupCtrl; }
  const TEstablishGroupCtrl& GroupCtrl() const { return *FGroupCtrl; }

  // Reads the whole model. Values of the wrong type or size, or outside the values their
  // setting can take, count as missing and are listed in the result; everything else is
  // still read. Creates the Settings key when it is missing.
  virtual store::StoreResult LoadAll();

  // Re-reads the group tree alone (the resident's reload of the groups); the other
  // settings stay as they are.
  store::StoreResult ReloadGroups();

  TEstablishPosSnapInfo PosSnapInfo;
  TEstablishDesignInfo DesignInfo;
  TEstablishEtcInfo EtcInfo;
  std::string Version;         // as read from the store; kCurrentVersion is current
  bool ShowMenuIcon = false;   // the tray menu draws item images
  bool ShowMenuEmblem = false; // the tray menu draws its emblem banner

  // The default of FollowConfiguration when it is not stored; the configurator sets it
  // when started with "/FOLLOW".
  bool FollowDefault = false;

  // The records the table of settings (core/store/SettingsTable.h) reaches into. This
  // model has no window state, so the configurator's rows are left alone.
  virtual store::SettingsRecords Records();

 protected:
  std::unique_ptr<store::Registry> OpenRegistry() const { return FOpenRegistry(); }

 private:
  void NewGroupTree();

  store::RegistryOpener FOpenRegistry;
  std::unique_ptr<TEstablishGroupCtrl> FGroupCtrl;
};

}  // namespace orv::settings
