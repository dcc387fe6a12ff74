// Removing a key with everything below it, as the store, the sound-event registration and
// the removal of the settings need it.
#pragma once

#include <string>

#include "core/store/Registry.h"
#include "core/store/StoreProblem.h"

namespace orv::store {

// Deletes path with all its sub-keys (sub-keys before their parent). A key that does not
// exist is already gone. True when it is gone afterwards; otherwise result lists the key
// that could not be removed (failed is set as well).
bool DeleteKeyTree(Registry& registry, const std::string& path, StoreResult& result);

}  // namespace orv::store
