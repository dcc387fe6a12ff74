// Writing the group tree (the configurator's; library orv_establish_cfg). The layout is
// the one GroupStore.h reads.
#pragma once

#include <string>

#include "core/settings/EstablishGroupInfo.h"
#include "core/store/Registry.h"
#include "core/store/StoreProblem.h"

namespace orv::store {

// Writes group (unless it is the root) and its subtree below path. False at the first
// failure, which result lists. Groups without a number are left out and listed.
bool SaveGroup(Registry& registry, const settings::TEstablishGroupInfo& group,
               const std::string& path, StoreResult& result);

// Writes the entries of group as Entry0, Entry1, ... of path.
bool SaveEntries(Registry& registry, const settings::TEstablishGroupInfo& group,
                 const std::string& path, StoreResult& result);

// Replaces the stored group tree with the tree of root. The new tree is written completely
// to kGroupsSavingKey and marked complete before kGroupsKey is touched, so that a failure
// at any step leaves one complete tree (old or new) for StoredGroupsKey to find. Clears the
// entries' Modified flags once the new tree is stored. False when the save did not finish.
bool SaveGroupTree(Registry& registry, settings::TEstablishGroupInfo& root, StoreResult& result);

}  // namespace orv::store
