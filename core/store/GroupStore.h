// The group tree in the registry: one key per group below ...\Groups, named after the
// group's number and nested as the groups are, holding Name, Actions and Entry0, Entry1, ...
#pragma once

#include <string>

#include "core/settings/EstablishGroupInfo.h"
#include "core/store/Registry.h"
#include "core/store/StoreProblem.h"

namespace orv::store {

// The registry allows keys 512 levels deep; groups below this depth are not read.
constexpr int kMaxGroupDepth = 500;

// The key that holds the stored group tree: kGroupsKey, or the copy a save left complete
// in kGroupsSavingKey when it stopped before it had rewritten kGroupsKey.
std::string StoredGroupsKey(Registry& registry);

// Reads the sub-keys of path as sub-groups of group, depth first: a group's entries, then
// its sub-groups, then its next sibling, in the registry's enumeration order. A key that
// cannot be opened is left out with everything below it.
void LoadGroups(Registry& registry, settings::TEstablishGroupInfo& group, const std::string& path,
                StoreResult& result, int depth = 0);

// Reads Entry0, Entry1, ... of path into group, up to the first that is missing or
// malformed (a malformed one is listed in result).
void LoadEntries(Registry& registry, settings::TEstablishGroupInfo& group,
                 const std::string& path, StoreResult& result);

#if ORV_ESTABLISH_CONFIGURATOR

// Writes group (unless it is the root) and its subtree below path. False at the first
// failure, which result lists. Groups without a number are left out and listed.
bool SaveGroup(Registry& registry, const settings::TEstablishGroupInfo& group,
               const std::string& path, StoreResult& result);

// Writes the entries of group as Entry0, Entry1, ... of path.
bool SaveEntries(Registry& registry, const settings::TEstablishGroupInfo& group,
                 const std::string& path, StoreResult& result);

// Deletes path with everything below it. True when it is gone afterwards.
bool DeleteKeyTree(Registry& registry, const std::string& path, StoreResult& result);

// Replaces the stored group tree with the tree of root. The new tree is written completely
// to kGroupsSavingKey and marked complete before kGroupsKey is touched, so that a failure
// at any step leaves one complete tree (old or new) for StoredGroupsKey to find. Clears the
// entries' Modified flags once the new tree is stored. False when the save did not finish.
bool SaveGroupTree(Registry& registry, settings::TEstablishGroupInfo& root, StoreResult& result);

#endif

}  // namespace orv::store
