// The configurator's store operations: loading with the window state, saving, the sound
// events and the removal of the settings.
#include "core/settings/EstablishCfgCtrl.h"
#include "core/store/GroupSave.h"
#include "core/store/SettingsTable.h"
#include "core/store/SoundRegistration.h"
#include "core/store/StorePaths.h"
#include "core/store/ValueIo.h"

namespace orv::settings {

using store::Registry;
using store::StoreResult;

namespace {

void Append(StoreResult& to, const StoreResult& from) {
  to.problems.insert(to.problems.end(), from.problems.begin(), from.problems.end());
  to.failed = to.failed || from.failed;
}

// Runs one operation over a registry access object made for it; failed when none can be
// made.
template <typename Operation>
StoreResult WithRegistry(std::unique_ptr<Registry> registry, Operation operation) {
  StoreResult result;
  if (!registry) {
    result.failed = true;
    return result;
  }
  operation(*registry, result);
  return result;
}

}  // namespace

store::SettingsRecords TEstablishCfgCtrl::Records() {
  store::SettingsRecords records = TEstablishCtrl::Records();
  records.form = &FormInfo;
  return records;
}

StoreResult TEstablishCfgCtrl::LoadAll() {
  StoreResult result = TEstablishCtrl::LoadAll();
  // A sort column that names no column of the entry list (written by hand) sorts it by the
  // first column, ascending: the stored direction belonged to the column that is gone.
  for (const store::StoreProblem& problem : result.problems)
    if (problem.valueName == "SortColumn") FormInfo.SortMode = false;
  if (Version != kCurrentVersion) Append(result, RegisterSoundEvents());
  return result;
}

StoreResult TEstablishCfgCtrl::SaveGroups() {
  return WithRegistry(OpenRegistry(), [&](Registry& registry, StoreResult& result) {
    store::SaveGroupTree(registry, GroupCtrl().Root(), result);
  });
}

StoreResult TEstablishCfgCtrl::SaveAll() {
  return WithRegistry(OpenRegistry(), [&](Registry& registry, StoreResult& result) {
    // The settings are written even when the group tree could not be: they do not depend
    // on it, and the user asked for both.
    store::SaveGroupTree(registry, GroupCtrl().Root(), result);
    auto key = registry.OpenKey(store::kSettingsKey, true);
    if (!key) {
      result.problems.push_back(
          store::StoreProblem{store::ProblemKind::kWriteFailed, store::kSettingsKey, ""});
      result.failed = true;
      return;
    }
    store::ValueWriter writer(*key, store::kSettingsKey, result);
    store::WriteSettingRows(writer, Records());
  });
}

StoreResult TEstablishCfgCtrl::RegisterSoundEvents() {
  return WithRegistry(OpenRegistry(), [](Registry& registry, StoreResult& result) {
    store::RegisterSoundEvents(registry, result);
  });
}

bool TEstablishCfgCtrl::WriteSoundLabel(const std::string& event, const std::string& label,
                                        StoreResult& result) {
  std::unique_ptr<Registry> registry = OpenRegistry();
  return registry && store::WriteSoundLabel(*registry, event, label, result);
}

StoreResult TEstablishCfgCtrl::DeleteSoundEvents() {
  return WithRegistry(OpenRegistry(), [](Registry& registry, StoreResult& result) {
    store::DeleteSoundEvents(registry, result);
  });
}

StoreResult TEstablishCfgCtrl::DeleteSettings() {
  return WithRegistry(OpenRegistry(), [](Registry& registry, StoreResult& result) {
    store::DeleteSettings(registry, result);
  });
}

}  // namespace orv::settings
