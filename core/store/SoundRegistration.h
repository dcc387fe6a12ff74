// Registering and removing the sound events (SoundEvents.h), and removing the stored
// settings: the configurator's (library orv_establish_cfg), used through TEstablishCfgCtrl.
#pragma once

#include <string>

#include "core/store/Registry.h"
#include "core/store/StoreProblem.h"

namespace orv::store {

// Writes label as the default value of the event's label key, creating the key. False
// when the key cannot be made or the label not written (listed in result).
bool WriteSoundLabel(Registry& registry, const std::string& event, const std::string& label,
                     StoreResult& result);

// Labels, the application's key with its display name, and one key per event. Existing
// labels are overwritten; existing event keys and the sounds below them stay. A key that
// cannot be made is skipped and listed; the others are still registered.
void RegisterSoundEvents(Registry& registry, StoreResult& result);

// Removes the labels and the application's key with everything below it (the user's sound
// choices too). Keys that are not there are already gone.
void DeleteSoundEvents(Registry& registry, StoreResult& result);

// Removes the product's settings tree, then the vendor's key when it has no other
// sub-key (values in it do not keep it).
void DeleteSettings(Registry& registry, StoreResult& result);

}  // namespace orv::store
