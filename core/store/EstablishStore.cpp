// The reading operations of TEstablishCtrl: the Settings key and the group tree.
#include "core/settings/EstablishCtrl.h"
#include "core/store/GroupStore.h"
#include "core/store/SettingsTable.h"
#include "core/store/StorePaths.h"
#include "core/store/ValueIo.h"

namespace orv::settings {

using store::Registry;
using store::StoreResult;

store::SettingsRecords TEstablishCtrl::Records() {
  // form is left nullptr here; the configurator's override fills it in.
  return store::SettingsRecords{PosSnapInfo, DesignInfo,   EtcInfo,        nullptr,
                                Version,     ShowMenuIcon, ShowMenuEmblem, FollowDefault};
}

StoreResult TEstablishCtrl::LoadAll() {
  StoreResult result;
  // The tree is replaced before the registry is opened. When no registry can be made, the result
  // comes back with failed still false, unlike the configurator's WithRegistry, which marks it
  // failed.
  NewGroupTree();
  std::unique_ptr<Registry> registry = OpenRegistry();
  if (!registry) return result;
  store::LoadGroups(*registry, FGroupCtrl->Root(), store::StoredGroupsKey(*registry), result);
  // Without a Settings key the groups stay loaded and the setting records stay as they were.
  if (auto key = registry->OpenKey(store::kSettingsKey, true)) {
    store::ValueReader reader(*key, store::kSettingsKey, result);
    store::ReadSettingRows(reader, Records());
  }
  return result;
}

// Does the same as LoadAll but skips the Settings key.
StoreResult TEstablishCtrl::ReloadGroups() {
  StoreResult result;
  NewGroupTree();
  std::unique_ptr<Registry> registry = OpenRegistry();
  if (!registry) return result;
  store::LoadGroups(*registry, FGroupCtrl->Root(), store::StoredGroupsKey(*registry), result);
  return result;
}

}  // namespace orv::settings
