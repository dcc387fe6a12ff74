// The configurator's settings root: the shared model plus the configurator's window state,
// saving, the sound-event registration and the removal of everything stored. Library
// orv_establish_cfg; the resident does not link it.
#pragma once

#include "core/settings/EstablishCtrl.h"
#include "core/settings/EstablishFormInfo.h"

namespace orv::settings {

class TEstablishCfgCtrl : public TEstablishCtrl {
 public:
  using TEstablishCtrl::TEstablishCtrl;

  // Reads the whole model with the window state. While the stored Version is not
  // kCurrentVersion (the first start, after the settings were removed, until the first
  // save) it also registers the sound events; problems of both are listed in the result.
  store::StoreResult LoadAll() override;
  // The shared records and FormInfo.
  store::SettingsRecords Records() override;

  // Write the group tree and the settings (SaveAll) or the group tree alone (SaveGroups).
  // When a write fails the previously stored group tree stays whole and the result says
  // failed; a later LoadAll reads whichever tree was stored completely.
  store::StoreResult SaveAll();
  store::StoreResult SaveGroups();

  // The sound events in the user's sound settings (core/store/SoundEvents.h). Registering
  // keeps the sounds the user assigned. A key that cannot be made is skipped and listed;
  // the rest is still registered.
  store::StoreResult RegisterSoundEvents();
  // One event's label; false when its key could not be made (listed in result).
  bool WriteSoundLabel(const std::string& event, const std::string& label,
                       store::StoreResult& result);
  // Removes the events' labels and the application's events with the sounds assigned.
  store::StoreResult DeleteSoundEvents();
  // Removes every stored setting, and the vendor's key when nothing else is left in it.
  store::StoreResult DeleteSettings();

  TEstablishFormInfo FormInfo;
};

}  // namespace orv::settings
