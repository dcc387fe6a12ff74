// The settings root: one per program, owns the group tree and the option records, and
// loads and saves them through the registry store.
//
// Two builds of the same sources: the configurator's (ORV_ESTABLISH_CONFIGURATOR=1, library
// orv_establish_cfg) and the resident's (library orv_establish). The resident's leaves out
// TEstablishFormInfo and every writing, deleting and editing operation, and has
// ReloadGroups instead.
#pragma once

#include <memory>
#include <string>

#include "core/settings/EstablishGroupInfo.h"
#include "core/settings/EstablishOptions.h"
#include "core/store/Registry.h"
#include "core/store/StoreProblem.h"

namespace orv::settings {

// The version the current programs write.
inline const char* const kCurrentVersion = "3.12";

class TEstablishCtrl {
 public:
  // openRegistry makes the registry access object of each store operation, for instance
  // orv::win::OpenUserRegistry (win/registry) or a MemoryRegistry of a test.
  explicit TEstablishCtrl(store::RegistryOpener openRegistry);
  ~TEstablishCtrl();
  TEstablishCtrl(const TEstablishCtrl&) = delete;
  TEstablishCtrl& operator=(const TEstablishCtrl&) = delete;

  // The group tree. LoadAll and ReloadGroups replace it: every pointer to a group or an
  // entry taken before is invalid afterwards.
  TEstablishGroupCtrl& GroupCtrl() { return *FGroupCtrl; }
  const TEstablishGroupCtrl& GroupCtrl() const { return *FGroupCtrl; }

  // Reads the whole model. Values of the wrong type or size count as missing and are
  // listed in the result; everything else is still read. Creates the Settings key when it
  // is missing. The configurator compares Version with kCurrentVersion afterwards.
  store::StoreResult LoadAll();

#if ORV_ESTABLISH_CONFIGURATOR
  // Write the group tree and the settings (SaveAll) or the group tree alone (SaveGroups).
  // When a write fails the previously stored group tree stays whole and the result says
  // failed; a later LoadAll reads whichever tree was stored completely.
  store::StoreResult SaveAll();
  store::StoreResult SaveGroups();
#else
  // Re-reads the group tree alone; the other settings stay as they are.
  store::StoreResult ReloadGroups();
#endif

  TEstablishPosSnapInfo PosSnapInfo;
  TEstablishDesignInfo DesignInfo;
  TEstablishEtcInfo EtcInfo;
#if ORV_ESTABLISH_CONFIGURATOR
  TEstablishFormInfo FormInfo;
#endif
  std::string Version;         // as read from the store; kCurrentVersion is current
  bool ShowMenuIcon = false;   // the tray menu draws item images
  bool ShowMenuEmblem = false; // the tray menu draws its emblem banner

  // The default of FollowConfiguration when it is not stored; the configurator sets it
  // when started with "/FOLLOW".
  bool FollowDefault = false;

 private:
  void NewGroupTree();
  void ReadSettings(store::Registry& registry, store::StoreResult& result);
#if ORV_ESTABLISH_CONFIGURATOR
  void WriteSettings(store::Registry& registry, store::StoreResult& result);
#endif

  store::RegistryOpener FOpenRegistry;
  std::unique_ptr<TEstablishGroupCtrl> FGroupCtrl;
};

}  // namespace orv::settings
